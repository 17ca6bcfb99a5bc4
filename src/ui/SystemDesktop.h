#pragma once
#include "ui/Desktop.h"

namespace velorin::ui {

// The real desktop: Qt message boxes and dialogs, the system's default
// browser and the dialog's own modal loop. Every dialog it opens writes in the
// font of the window it belongs to.
class SystemDesktop final : public Desktop {
public:
    void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title = {}) override;
    bool Confirm(QWidget* parent, const QString& title, const QString& question) override;
    bool OpenWebPage(const QUrl& address) override;
    void RunModal(QDialog& dialog) override;
    QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                           const QString& filters) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<QString> EditText(QWidget* parent, const QString& caption, const QString& label,
                                    const QString& text) override;
};

}  // namespace velorin::ui
