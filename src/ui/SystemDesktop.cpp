#include "ui/SystemDesktop.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace velorin::ui {

namespace {

// A dialog is a window of its own and would take the application's font;
// it takes the font of the window it opens over instead.
void UseWindowFont(QWidget& dialog, const QWidget* parent) {
    if (parent) dialog.setFont(parent->window()->font());
}

}  // namespace

void SystemDesktop::ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QStringLiteral("信息："), text, QMessageBox::Ok, parent);
    // A message may carry an address or a file name to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    UseWindowFont(box, parent);
    box.exec();
}

bool SystemDesktop::OpenWebPage(const QUrl& address) { return QDesktopServices::openUrl(address); }

void SystemDesktop::RunModal(QDialog& dialog) { dialog.exec(); }

QString SystemDesktop::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                      const QString& filters) {
    QFileDialog dialog(parent, caption, suggestedPath, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    UseWindowFont(dialog, parent);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                   : QString();
}

bool SystemDesktop::ChoosePrinter(QWidget* parent, QPrinter& printer) {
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
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace velorin::ui
