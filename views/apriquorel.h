#pragma once

class ContestoApplicazione;
class TfVisQuorel;

// Opens a browse window of translation `t` in the MDI area at its first verse: Genesis 1:1, or
// Matthew 1:1 for a translation without Genesis (a New Testament alone), which would otherwise
// open on an empty page. nullptr when the translation cannot be opened.
TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t);
