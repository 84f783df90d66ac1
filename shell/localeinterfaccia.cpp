#include "shell/localeinterfaccia.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>

namespace {

// The columns of QFileSystemModel.
constexpr int kColonnaDimensione = 1;
constexpr int kColonnaData = 3;

// Qt's file dialogs write sizes and dates in the system's locale, which the default locale does not
// change: their views read them through this model, in the default locale.
class DateNellaLingua : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override
    {
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!file || ruolo != Qt::DisplayRole)
            return QIdentityProxyModel::data(indice, ruolo);
        const QModelIndex origine = mapToSource(indice);
        if (indice.column() == kColonnaDimensione && !file->isDir(origine))
            return QLocale().formattedDataSize(file->size(origine));
        if (indice.column() == kColonnaData)
            return QLocale().toString(file->lastModified(origine), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

// Gives every file dialog the model above before it shows, wherever the dialog was made.
class DialoghiFile : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Polish)
            if (auto* dialogo = qobject_cast<QFileDialog*>(oggetto); dialogo && !dialogo->proxyModel())
                dialogo->setProxyModel(new DateNellaLingua(dialogo));
        return false;
    }
};

}  // namespace

void ImpostaLocaleInterfaccia(const QString& lingua)
{
    QLocale::setDefault(QLocale(lingua));
    static QPointer<DialoghiFile> dialoghi;
    if (!dialoghi && QCoreApplication::instance()) {
        dialoghi = new DialoghiFile(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(dialoghi);
    }
}
