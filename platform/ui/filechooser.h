#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// What a file dialog asks for.
struct FileRequest {
    QString caption;
    QString folder;                   // where the dialog starts
    QString fileName;                 // the name it proposes
    QString filter;                   // as QFileDialog takes it: "Documents (*.rtf *.txt)"
    QString defaultSuffix;            // added to a name typed without one
    QString* chosenFilter = nullptr;  // receives the filter the file was chosen under, if told
};

// Where every file dialog of the program goes. The program shows real dialogs; a test puts its
// own chooser in place to answer them. An empty answer is a cancelled dialog.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString chooseSave(const FileRequest& request) = 0;
    virtual QString chooseOpen(const FileRequest& request) = 0;
    // Several existing files, in the order the dialog gives them; by default the one chooseOpen gives.
    virtual QStringList chooseOpenMany(const FileRequest& request);
};

QString chooseSaveFile(const FileRequest& request);
QString chooseOpenFile(const FileRequest& request);
QStringList chooseOpenFiles(const FileRequest& request);

// Puts `chooser` in place for the life of the object, then puts the previous one back.
class ScopedFileChooser {
public:
    explicit ScopedFileChooser(FileChooser& chooser);
    ~ScopedFileChooser();
    ScopedFileChooser(const ScopedFileChooser&) = delete;
    ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;

private:
    FileChooser* previous_;
};

}  // namespace platform
