/*
 * Implements the Desktop interface with Qt dialogs built on the stack and run through exec, so
 * each call blocks until its dialog closes. Before running, every dialog that has a parent takes
 * the font of the parent's top-level window through UseWindowFont. Results come back as plain
 * values: true for Yes or Accepted, an empty QString for a cancelled save, and nullopt for a
 * cancelled text edit.
 */
#include "ui/SystemDesktop.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <map>

namespace velorin::ui {

namespace {

// A dialog is a window of its own and would take the application's font;
// it takes the font of the window it opens over instead.
void UseWindowFont(QWidget& dialog, const QWidget* parent) {
    // Without a parent the dialog keeps the application's font.
    if (parent) dialog.setFont(parent->window()->font());
}

}  // namespace

void SystemDesktop::ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
    struct Look {
        QMessageBox::Icon icon;
        const char* title;
    };
    // Built once, on the first call; at() throws std::out_of_range for any MessageIcon not listed
    // here.
    static const std::map<MessageIcon, Look> kLooks = {
        {MessageIcon::None, {QMessageBox::NoIcon, "提示"}},
        {MessageIcon::Information, {QMessageBox::Information, "提示"}},
        {MessageIcon::Warning, {QMessageBox::Warning, "请检查"}},
        {MessageIcon::Critical, {QMessageBox::Critical, "出错了"}},
    };
    const Look& look = kLooks.at(icon);
    // An empty title falls back to the icon's own: a Warning with no title is headed 请检查.
    QMessageBox box(look.icon, title.isEmpty() ? QString::fromUtf8(look.title) : title, text, QMessageBox::Ok, parent);
    // A message may carry an address or a file name to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    UseWindowFont(box, parent);
    box.exec();
}

bool SystemDesktop::Confirm(QWidget* parent, const QString& title, const QString& question) {
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    // No, so that a second Enter or a slip of the key does not confirm.
    box.setDefaultButton(QMessageBox::No);
    UseWindowFont(box, parent);
    return box.exec() == QMessageBox::Yes;
}

bool SystemDesktop::OpenWebPage(const QUrl& address) { return QDesktopServices::openUrl(address); }

void SystemDesktop::RunModal(QDialog& dialog) { dialog.exec(); }

QString SystemDesktop::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                      const QString& filters) {
    QFileDialog dialog(parent, caption, suggestedPath, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    UseWindowFont(dialog, parent);
    // Empty when the dialog is cancelled, or when it is accepted but reports no file; otherwise
    // only the first selected file is returned.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                   : QString();
}

bool SystemDesktop::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    // The dialog writes the user's choices into the caller's printer; the return value only says
    // whether it was accepted.
    QPrintDialog dialog(&printer, parent);
    UseWindowFont(dialog, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> SystemDesktop::EditText(QWidget* parent, const QString& caption, const QString& label,
                                               const QString& text) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    UseWindowFont(dialog, parent);
    // A rejected dialog gives nullopt, so an accepted empty text stays distinct from a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace velorin::ui
