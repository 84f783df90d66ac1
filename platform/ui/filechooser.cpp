/*
 * Routes every file dialog through one replaceable FileChooser: the free functions call whichever
 * chooser is current. That is the QFileDialog chooser unless a ScopedFileChooser has put another
 * in place and not yet ended. Each real dialog opens under the active window and runs its own
 * event loop in exec(). An empty string or list means the dialog was cancelled or gave no file.
 */
#include "platform/ui/filechooser.h"

#include "platform/ui/nestedwait.h"

#include <QApplication>
#include <QFileDialog>
#include <QRegularExpression>

namespace platform {

namespace {

class DialogChooser : public FileChooser {
public:
    QString chooseSave(const FileRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(), request.caption, request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // A name typed without an extension takes that of the type chosen.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
            const QRegularExpressionMatch match = extension.match(filter);
            if (match.hasMatch())
                dialog.setDefaultSuffix(match.captured(1));
        });
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        // Held for the whole of exec(), the nested event loop the dialog runs.
        const NestedWait wait;
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        if (request.chosenFilter)
            *request.chosenFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().first();
    }

    QString chooseOpen(const FileRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(), request.caption, request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        const NestedWait wait;
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    }

    QStringList chooseOpenMany(const FileRequest& request) override
    {
        QFileDialog dialog(QApplication::activeWindow(), request.caption, request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        const NestedWait wait;
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    }
};

// The current chooser starts as this static dialog chooser. Each ScopedFileChooser restores only
// the pointer it replaced, so nested ones must end in reverse order of creation.
DialogChooser dialogChooser;
FileChooser* currentChooser = &dialogChooser;

}  // namespace

QString chooseSaveFile(const FileRequest& request)
{
    return currentChooser->chooseSave(request);
}

QString chooseOpenFile(const FileRequest& request)
{
    return currentChooser->chooseOpen(request);
}

// For choosers that pick a single file: an empty answer becomes an empty list, never a list
// holding one empty name.
QStringList FileChooser::chooseOpenMany(const FileRequest& request)
{
    const QString file = chooseOpen(request);
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QStringList chooseOpenFiles(const FileRequest& request)
{
    return currentChooser->chooseOpenMany(request);
}

ScopedFileChooser::ScopedFileChooser(FileChooser& chooser) : previous_(currentChooser)
{
    currentChooser = &chooser;
}

ScopedFileChooser::~ScopedFileChooser()
{
    currentChooser = previous_;
}

}  // namespace platform
