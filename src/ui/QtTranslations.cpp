/*
 * Loads Qt's own Chinese texts from Qt's translations folder and installs them on the application
 * only when the file loads.
 */
#include "ui/QtTranslations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velorin::ui {

bool LoadQtTranslations(QApplication& application) {
    // The translator is parented to the application, so it is freed with the application even when
    // loading fails and it is never installed.
    auto* translator = new QTranslator(&application);
    const bool loaded = translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) application.installTranslator(translator);
    return loaded;
}

}  // namespace velorin::ui
