#pragma once

class ContestoApplicazione;
class QString;
class TfVisColl;
class TfVisQuorel;

// The one way browse windows are made: each opens in the MDI area (or alone without one) and
// becomes the active window.

// A browse window of translation `t` at its first verse: Genesis 1:1, or Matthew 1:1 for a
// translation without Genesis (a New Testament alone), which would otherwise open on an empty
// page. Nullptr when the translation cannot be opened.
TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t);
// A browse window of translation `t` at a verse, which goes into its history.
TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t, int libro, int capitolo, int versetto);
// A browse window of the note collection `collezione` (interface text 318: every collection).
TfVisColl* ApriVisColl(ContestoApplicazione& contesto, const QString& collezione);
// The same at a verse, which does not go into the history.
TfVisColl* ApriVisColl(ContestoApplicazione& contesto, const QString& collezione, int libro, int capitolo,
                       int versetto);
