#pragma once

#include "automation/script/motorescript.h"

class QWidget;

// The dialogs scripts show: MsgBox and InputBox as VBScript has them, and the question whether a
// script past its time-out may go on. `owner` is the window they stand over.
DialoghiScript DialoghiProgramma(QWidget* owner);
