// Saves a PNG of every page of the main window and of each small window into
// the folder given as the argument, drawn on the offscreen platform:
// main-window.png (the naming page after a run of 精选名字), evaluation-page.png
// (the report of the run's first candidate with its element chart and what
// the name means), evaluation-page-rare-character.png (the report of 李晧然,
// whose 晧 stands outside the 通用规范汉字表 and so gets a note on registration),
// evaluation-page-homophone.png (the report of 朱逸群, which sounds like
// 猪一群 and is warned of in red before anything else),
// number-table-page.png, three-talents-page.png, help-page.png,
// favourites-page.png (three candidates kept), first-start-window.png (the
// naming page at the size of a first start, before any run),
// minimum-size-window.png (the naming page at the window's smallest size),
// element-query-window.png, star-sign-window.png and birth-chart-window.png
// (the chart of the naming page's birth date).
//
// Under a scale factor (QT_SCALE_FACTOR=1.5, as tools/screenshot runs it a
// second time) it saves only the first-start and smallest windows, as
// first-start-window-scaled.png and minimum-size-window-scaled.png.
//
// It runs on a fresh, empty user data folder: the user's own settings and
// favourites neither change the pictures nor are changed by them.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include <cstdio>

#include "app/ApplicationIdentity.h"
#include "ui/Desktop.h"
#include "ui/GenerationPage.h"
#include "ui/MainWindow.h"
#include "ui/NameList.h"
#include "ui/QtTranslations.h"
#include "ui/SharedState.h"

namespace {

using velorin::ui::MessageIcon;

// Saves a picture of each dialog the toolbar opens instead of waiting for
// the user to close it; messages and web pages go nowhere.
class PictureDesktop final : public velorin::ui::Desktop {
public:
    explicit PictureDesktop(const QDir& folder) : folder_(folder) {}
    void ShowMessage(QWidget*, const QString& text, MessageIcon, const QString& = {}) override {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
    bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
    bool OpenWebPage(const QUrl&) override { return true; }
    void RunModal(QDialog& dialog) override {
        dialog.show();
        QApplication::processEvents();
        Save(dialog, nextDialogFile);
        dialog.close();
    }

    QString ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
    std::optional<QString> EditText(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }

    bool Save(QWidget& widget, const QString& fileName) {
        const bool saved = widget.grab().save(folder_.filePath(fileName));
        std::fprintf(stderr, "%s %s\n", saved ? "saved" : "could not save", qPrintable(folder_.filePath(fileName)));
        allSaved_ = allSaved_ && saved;
        return saved;
    }
    bool AllSaved() const { return allSaved_; }

    QString nextDialogFile;

private:
    QDir folder_;
    bool allSaved_ = true;
};

template <class Control>
Control* Find(QWidget& window, const char* name) {
    return window.findChild<Control*>(QString::fromUtf8(name));
}

// Clicks the start button and waits until the run it started has ended.
void RunToTheEnd(QWidget& window) {
    auto* page = window.findChild<velorin::ui::GenerationPage*>();
    QEventLoop untilTheEnd;
    QObject::connect(page, &velorin::ui::GenerationPage::runEnded, &untilTheEnd, &QEventLoop::quit);
    Find<QPushButton>(window, "按钮1")->click();
    if (page->Running()) untilTheEnd.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userData;
    qputenv("XDG_CONFIG_HOME", (userData.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (userData.path() + "/data").toUtf8());
    QApplication application(argc, argv);
    velorin::app::NameApplication();
    velorin::ui::LoadQtTranslations(application);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }

    velorin::ui::SharedState state;
    PictureDesktop desktop(folder);
    velorin::ui::MainWindow window(state, desktop);
    window.show();
    QApplication::processEvents();

    auto* toolbar = Find<QToolBar>(window, "工具条1");
    auto* pages = Find<QTabWidget>(window, "选择夹1");
    auto openWindow = [&](int button, const char* fileName) {
        desktop.nextDialogFile = fileName;
        toolbar->actions().at(button)->trigger();
    };
    auto savePage = [&](int button, const char* fileName) {
        toolbar->actions().at(button)->trigger();
        QApplication::processEvents();
        desktop.Save(window, fileName);
    };

    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        savePage(0, "first-start-window-scaled.png");
        window.resize(window.minimumSize());
        savePage(0, "minimum-size-window-scaled.png");
        return desktop.AllSaved() ? 0 : 1;
    }
    savePage(0, "first-start-window.png");

    Find<QComboBox>(window, "组合框_名字来源")->setCurrentText("精选名字");
    RunToTheEnd(window);
    savePage(0, "main-window.png");

    auto* candidates = Find<velorin::ui::NameList>(window, "列表框1");
    // A double-click on the first candidate fills the evaluation page with it.
    if (candidates->Count() > 0) emit candidates->doubleClicked(candidates->model()->index(0, 0));
    savePage(1, "evaluation-page.png");
    Find<QLineEdit>(window, "编辑框_性2")->setText("李");
    Find<QLineEdit>(window, "编辑框_名2")->setText("晧然");
    Find<QComboBox>(window, "组合框_性别2")->setCurrentText("男");
    Find<QPushButton>(window, "按钮_分析")->click();
    savePage(1, "evaluation-page-rare-character.png");
    Find<QLineEdit>(window, "编辑框_性2")->setText("朱");
    Find<QLineEdit>(window, "编辑框_名2")->setText("逸群");
    Find<QPushButton>(window, "按钮_分析")->click();
    savePage(1, "evaluation-page-homophone.png");
    savePage(2, "number-table-page.png");
    savePage(3, "three-talents-page.png");
    savePage(7, "help-page.png");

    for (int row = 0; row < std::min(candidates->Count(), 3); ++row) emit candidates->favouriteRequested(row);
    savePage(8, "favourites-page.png");

    const QSize usual = window.size();
    window.resize(window.minimumSize());
    savePage(0, "minimum-size-window.png");
    window.resize(usual);
    pages->setCurrentIndex(0);

    openWindow(4, "element-query-window.png");
    openWindow(5, "star-sign-window.png");
    openWindow(6, "birth-chart-window.png");
    return desktop.AllSaved() ? 0 : 1;
}
