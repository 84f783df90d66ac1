#pragma once

class QTextDocument;

namespace platform {

// Lets go of a document its view no longer shows. A long one is taken from its owner and emptied
// from its end in slices of bounded time between events, then deleted: deleting the lines Qt laid
// out for a million paragraphs takes a third of a second in one go. The memory it held then goes
// back to the system. A short one stays with its owner. What is still being emptied when the
// program ends is deleted then.
//
// Nothing may use the document afterwards; its signals are blocked and its layout does no more.
void discardDocument(QTextDocument& document);

}  // namespace platform
