/*
 * Swaps Qt's own translator for the given language, keeping the installed one in a function-level
 * static so that the next call can remove it first.
 */
#include "shell/traduzioniqt.h"

#include "shell/localeinterfaccia.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool CaricaTraduzioniQt(const QString& lingua)
{
    ImpostaLocaleInterfaccia(lingua);
    static std::unique_ptr<QTranslator> caricata;
    if (caricata) {
        QCoreApplication::removeTranslator(caricata.get());
        caricata.reset();
    }
    // Debian's, or else the program's own for a language Debian has none of (Romanian).
    auto traduzione = std::make_unique<QTranslator>();
    // When neither folder has the file, the previous translator is already gone and Qt uses its
    // built-in English texts.
    if (!traduzione->load("qtbase_" + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !traduzione->load("qtbase_" + lingua, QStringLiteral(QUOREL_QT_DIR)))
        return false;
    QCoreApplication::installTranslator(traduzione.get());
    caricata = std::move(traduzione);
    return true;
}
