#pragma once
// Stands in for the desktop in window tests: records what the windows ask
// of it instead of blocking on message boxes and dialogs or starting a browser.
#include <QDialog>
#include <QPrinter>

#include <functional>
#include <vector>

#include "ui/Desktop.h"

namespace velorin::ui {

struct RecordedMessage {
    QString text;
    MessageIcon icon;
    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class RecordingDesktop final : public Desktop {
public:
    void ShowMessage(QWidget*, const QString& text, MessageIcon icon, const QString& title = {}) override {
        messages.push_back({text, icon});
        messageTitles.push_back(title);
    }
    bool Confirm(QWidget*, const QString& title, const QString& question) override {
        questions.push_back({title, question});
        return confirms;
    }
    bool OpenWebPage(const QUrl& address) override {
        pages.push_back(address);
        return browserOpens;
    }
    void RunModal(QDialog& dialog) override {
        dialogTitles.push_back(dialog.windowTitle());
        if (whileModal) whileModal(dialog);
    }
    QString ChooseSaveFile(QWidget*, const QString& caption, const QString& suggestedPath, const QString&) override {
        dialogTitles.push_back(caption);
        suggestedPaths.push_back(suggestedPath);
        return saveAs;
    }
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        printers.push_back(&printer);
        if (printerChosen) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
        }
        return printerChosen;
    }
    std::optional<QString> EditText(QWidget*, const QString& caption, const QString&, const QString& text) override {
        dialogTitles.push_back(caption);
        editedFrom.push_back(text);
        return editedText;
    }

    std::vector<RecordedMessage> messages;
    std::vector<QString> messageTitles;                  // one for each message, empty for the icon's own
    std::vector<std::pair<QString, QString>> questions;  // title and question
    std::vector<QUrl> pages;
    std::vector<QString> dialogTitles;
    std::vector<QString> suggestedPaths;
    std::vector<QPrinter*> printers;
    std::vector<QString> editedFrom;
    // Runs while a dialog is "open", for tests that look inside it.
    std::function<void(QDialog&)> whileModal;
    // What the stand-in dialogs answer.
    bool browserOpens = true;
    bool confirms = true;
    QString saveAs;  // empty: the save dialog is cancelled
    bool printerChosen = false;
    QString printTo;  // the chosen printer writes this PDF file
    std::optional<QString> editedText;
};

}  // namespace velorin::ui
