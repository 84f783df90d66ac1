#pragma once

#include "engine/appunti.h"

// The system clipboard for the engine's RTF builders: the document as RTF, and its text as the
// view shows it.
class TAppuntiSistema : public TAppunti {
public:
    void CopiaRtf(const std::string& rtf) override;
};
