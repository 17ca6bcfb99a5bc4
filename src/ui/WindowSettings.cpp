#include "ui/WindowSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QSettings>
#include <QSpinBox>

#include <memory>
#include <optional>

#include "favourites/ProgramIdentity.h"

namespace velorin::ui {

namespace {

// Where Qt kept the settings of a program that named no organisation.
constexpr const char* kFormerOrganisation = "Unknown Organization";

// The edit boxes, by name: the naming page's other edits are not the user's
// choices, and the evaluation page's name is typed anew.
constexpr const char* kRememberedEdits[] = {
    "编辑框_姓", "编辑框_固定字",                                     // surname, fixed character
    "编辑框7",   "编辑框8",       "编辑框9", "编辑框11", "编辑框10",  // naming page's date
    "编辑框2",   "编辑框3",       "编辑框5", "编辑框12", "编辑框13",  // evaluation page's date
};

QString Key(const char* group, const QString& name) { return QString::fromUtf8(group) + QLatin1Char('/') + name; }

// The named controls of a kind on the naming page, so that a box added to
// the page is remembered without being listed here.
template <class Control>
QList<Control*> NamedControls(const QWidget& page) {
    QList<Control*> controls;
    for (Control* control : page.findChildren<Control*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
            controls << control;
    return controls;
}

}  // namespace

QString WindowSettingsPath() {
    const QString program = QString::fromLatin1(kProgramName);
    return QSettings(QSettings::UserScope, program, program).fileName();
}

namespace {

// The settings file; what an earlier version kept under Qt's "Unknown
// Organization" is taken over the first time.
std::unique_ptr<QSettings> OpenSettings() {
    auto settings = std::make_unique<QSettings>(WindowSettingsPath(), QSettings::NativeFormat);
    if (!QFileInfo::exists(settings->fileName())) {
        const QSettings former(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(kFormerOrganisation),
                               QString::fromLatin1(kProgramName));
        for (const QString& key : former.allKeys()) settings->setValue(key, former.value(key));
    }
    return settings;
}

}  // namespace

int RestoreWindowSettings(QMainWindow& window, const QWidget& namingPage) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    auto saved = [&settings](const char* group, const QString& name) -> std::optional<QVariant> {
        const QString key = Key(group, name);
        return settings->contains(key) ? std::optional(settings->value(key)) : std::nullopt;
    };
    for (const char* name : kRememberedEdits)
        if (auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(name)))
            if (const auto value = saved("edits", box->objectName())) box->setText(value->toString());
    for (QComboBox* box : NamedControls<QComboBox>(namingPage))
        if (const auto value = saved("combos", box->objectName())) {
            // Only an entry the box offers: a stale value leaves the default.
            const int index = box->findText(value->toString());
            if (index >= 0) box->setCurrentIndex(index);
        }
    for (QCheckBox* box : NamedControls<QCheckBox>(namingPage))
        if (const auto value = saved("checks", box->objectName())) box->setChecked(value->toBool());
    // A number the box cannot hold becomes its nearest; a number box that was
    // an edit box keeps what was typed into it.
    for (QSpinBox* box : NamedControls<QSpinBox>(namingPage)) {
        std::optional<QVariant> value = saved("numbers", box->objectName());
        if (!value) value = saved("edits", box->objectName());
        if (value) box->setValue(value->toInt());
    }
    if (settings->contains("window/geometry")) window.restoreGeometry(settings->value("window/geometry").toByteArray());
    return settings->value("window/page", -1).toInt();
}

void SaveWindowSettings(const QMainWindow& window, const QWidget& namingPage, int pageIndex) {
    const std::unique_ptr<QSettings> settings = OpenSettings();
    for (const char* name : kRememberedEdits)
        if (const auto* box = window.findChild<QLineEdit*>(QString::fromUtf8(name)))
            settings->setValue(Key("edits", box->objectName()), box->text());
    for (const QComboBox* box : NamedControls<QComboBox>(namingPage))
        settings->setValue(Key("combos", box->objectName()), box->currentText());
    for (const QCheckBox* box : NamedControls<QCheckBox>(namingPage))
        settings->setValue(Key("checks", box->objectName()), box->isChecked());
    for (const QSpinBox* box : NamedControls<QSpinBox>(namingPage))
        settings->setValue(Key("numbers", box->objectName()), box->value());
    settings->setValue("window/geometry", window.saveGeometry());
    settings->setValue("window/page", pageIndex);
}

}  // namespace velorin::ui
