#pragma once
// Everything the windows hand to the desktop outside them: message boxes,
// the web browser, modal dialogs, file and printer choices. The windows reach
// them only through this interface, so that a test or the screenshot tool can
// stand in for the desktop and nothing ever blocks or leaves the program.
#include <QString>
#include <QUrl>

#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace velorin::ui {

// Information for what went as asked, Warning for input to mend, Critical
// for what failed.
enum class MessageIcon { None, Information, Warning, Critical };

class Desktop {
public:
    virtual ~Desktop() = default;
    // A modal message with one OK button, its title saying what happened
    // ("输入有误", "保存失败"); without one the title follows the icon.
    virtual void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title = {}) = 0;
    // Asks a yes-or-no question; true when the user answered yes.
    virtual bool Confirm(QWidget* parent, const QString& title, const QString& question) = 0;
    // Opens a web page in the default browser; false when no browser opened it.
    virtual bool OpenWebPage(const QUrl& address) = 0;
    // Runs a dialog modally until the user closes it.
    virtual void RunModal(QDialog& dialog) = 0;
    // The file the user chose to save into, offering `suggestedPath`;
    // `filters` as a file dialog takes them. Empty when the user cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                   const QString& filters) = 0;
    // Lets the user choose and set up a printer; false when they cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // A line of text the user edits, starting from `text`; nothing when cancelled.
    virtual std::optional<QString> EditText(QWidget* parent, const QString& caption, const QString& label,
                                            const QString& text) = 0;
};

}  // namespace velorin::ui
