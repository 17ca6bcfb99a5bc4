#pragma once
// The program's main window: the vertical toolbar that chooses a page or
// opens a small window, and the six pages of 选择夹1. It keeps names among
// the favourites from both lists and from the report, and remembers its
// inputs, geometry and page from one start to the next.
#include <QMainWindow>

#include <memory>
#include <optional>

#include "favourites/FavouriteStore.h"
#include "numerology/NameOrigin.h"

class QActionGroup;
class QDialog;
class QTabWidget;
class QToolBar;

namespace velorin::ui {

struct SharedState;
class Desktop;
class EvaluationPage;
class FavouritesPage;
class GenerationPage;
class NameList;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // The favourites live in `favouritesPath`, the user's own store unless a
    // test or the screenshot tool names another.
    MainWindow(SharedState& state, Desktop& desktop, QWidget* parent = nullptr,
               const QString& favouritesPath = DefaultFavouritesPath());

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildToolbar();
    // Captions under the pictures while every button stands in the window's
    // height; beside them in a shorter window, so that no button is left
    // behind the toolbar's "»".
    void FitToolbar();
    void OnToolbarButton(int index);
    void SelectPage(int page);
    // Puts the focus into the first control of the current page that takes it from Tab.
    void FocusFirstBox();
    void RunSmallWindow(std::unique_ptr<QDialog> window);
    void EvaluateTypedName();
    void EvaluateRow(const NameList& list, int row);
    // Shows the report of the name; it and `sex` are what "加入收藏" then keeps.
    void ShowReport(const NameOrigin& name, Sex sex);
    void OpenFavourites(const QString& path);
    // The row's name as a favourite; nothing for a row without one.
    std::optional<Favourite> RowFavourite(const NameList& list, int row) const;
    Sex RowSex(const NameList& list, int row) const;
    void Keep(Favourite favourite);
    void OpenFavourite(const Favourite& favourite);
    void ShowAbout();

    SharedState& state_;
    Desktop& desktop_;
    QToolBar* toolbar_;
    QActionGroup* toolbarButtons_;
    QTabWidget* pages_;
    GenerationPage* generationPage_;
    EvaluationPage* evaluationPage_;
    FavouritesPage* favouritesPage_;
    std::unique_ptr<FavouriteStore> favourites_;  // none when no store could be opened
    std::optional<Favourite> shownName_;          // the name of the report on the evaluation page
    QString favouritesPath_;
};

}  // namespace velorin::ui
