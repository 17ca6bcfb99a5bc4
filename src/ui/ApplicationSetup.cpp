/*
 * Sets the program identity, then loads Qt's own simplified-Chinese qtbase translations so the
 * standard dialogs and buttons read in Chinese.
 */
#include "ui/ApplicationSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "favourites/ProgramIdentity.h"

namespace velorin::ui {

bool SetUpApplication(QApplication& application) {
    UseProgramIdentity();
    // Parented to the application, so it lives as long as the application. It is installed only
    // when loaded, and the result tells the caller whether the translations were found.
    auto* translator = new QTranslator(&application);
    const bool loaded = translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) application.installTranslator(translator);
    return loaded;
}

}  // namespace velorin::ui
