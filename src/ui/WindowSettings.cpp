#include "ui/WindowSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSettings>

#include "favourites/ProgramIdentity.h"

namespace velorin::ui {

namespace {

constexpr const char* kRememberedEdits[] = {
    "编辑框_姓", "编辑框_固定字", "编辑框1",                          // surname, fixed character, threshold
    "编辑框7",   "编辑框8",       "编辑框9", "编辑框11", "编辑框10",  // naming page's date
    "编辑框2",   "编辑框3",       "编辑框5", "编辑框12", "编辑框13",  // evaluation page's date
};
constexpr const char* kRememberedCombos[] = {"组合框_性别", "组合框_个数",     "组合框_第几个字",
                                             "组合框1",     "组合框_名字来源", "组合框_典籍"};
constexpr const char* kRememberedCheckBoxes[] = {"选择框1", "选择框_候选", "选择框_喜用"};

QString Key(const char* group, const char* name) {
    return QString::fromUtf8(group) + QLatin1Char('/') + QString::fromUtf8(name);
}

template <class Control>
Control* Named(const QMainWindow& window, const char* name) {
    return window.findChild<Control*>(QString::fromUtf8(name));
}

}  // namespace

QString WindowSettingsPath() {
    const QString program = QString::fromLatin1(kProgramName);
    return QSettings(QSettings::UserScope, program, program).fileName();
}

int RestoreWindowSettings(QMainWindow& window) {
    const QSettings settings(WindowSettingsPath(), QSettings::NativeFormat);
    for (const char* name : kRememberedEdits)
        if (auto* box = Named<QLineEdit>(window, name); box && settings.contains(Key("edits", name)))
            box->setText(settings.value(Key("edits", name)).toString());
    for (const char* name : kRememberedCombos)
        if (auto* box = Named<QComboBox>(window, name); box && settings.contains(Key("combos", name))) {
            // Only an entry the box offers: a stale value leaves the default.
            const int index = box->findText(settings.value(Key("combos", name)).toString());
            if (index >= 0) box->setCurrentIndex(index);
        }
    for (const char* name : kRememberedCheckBoxes)
        if (auto* box = Named<QCheckBox>(window, name); box && settings.contains(Key("checks", name)))
            box->setChecked(settings.value(Key("checks", name)).toBool());
    if (settings.contains("window/geometry")) window.restoreGeometry(settings.value("window/geometry").toByteArray());
    return settings.value("window/page", -1).toInt();
}

void SaveWindowSettings(const QMainWindow& window, int pageIndex) {
    QSettings settings(WindowSettingsPath(), QSettings::NativeFormat);
    for (const char* name : kRememberedEdits)
        if (const auto* box = Named<QLineEdit>(window, name)) settings.setValue(Key("edits", name), box->text());
    for (const char* name : kRememberedCombos)
        if (const auto* box = Named<QComboBox>(window, name))
            settings.setValue(Key("combos", name), box->currentText());
    for (const char* name : kRememberedCheckBoxes)
        if (const auto* box = Named<QCheckBox>(window, name)) settings.setValue(Key("checks", name), box->isChecked());
    settings.setValue("window/geometry", window.saveGeometry());
    settings.setValue("window/page", pageIndex);
}

}  // namespace velorin::ui
