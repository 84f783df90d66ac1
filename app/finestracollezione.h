#pragma once

class QString;

// A window that shows one note collection (its browse window, its note picker, a picture whose
// areas open its notes): the collections manager asks the open windows before it renames or
// deletes a collection.
class FinestraCollezione {
public:
    virtual const QString& Collezione() const = 0;

protected:
    ~FinestraCollezione() = default;
};
