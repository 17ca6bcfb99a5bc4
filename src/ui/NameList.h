#pragma once
// The result list 超级列表框1 and the candidate list 列表框1: a row for each
// name, shown as "张浩然[86分]", each row keeping its score, how its name was
// made and the sex it was made for.
//
// The rows live in a model of typed values; the caption, the tooltip and the
// colour are made only when a row is drawn or asked for. Rows come in
// batches, each batch one insertion, so that the view lays itself out once
// for thousands of rows.
//
// A click on the header sorts the rows by score, highest first; another
// brings back the order they were made in; either shows the top of the list. Enter on a row opens it like a
// double-click; Tab leaves the list. Its context menu keeps a row among the
// favourites (Ctrl+D) and exports the list as a CSV file.
#include <QMetaType>
#include <QStringList>
#include <QTableView>

#include <optional>
#include <string>
#include <vector>

#include "lookups/Sex.h"
#include "numerology/NameOrigin.h"

Q_DECLARE_METATYPE(velorin::NameOrigin)

namespace velorin::ui {

class NameListModel;

class NameList : public QTableView {
    Q_OBJECT
public:
    // What a row's index gives besides its caption, tooltip and colour.
    static constexpr int kScoreRole = Qt::UserRole;       // int
    static constexpr int kOriginRole = Qt::UserRole + 1;  // NameOrigin

    explicit NameList(const char* name, QWidget* parent = nullptr);

    // A row to add: the name as it was made, its score, and the sex it was
    // made for (nothing when not given).
    struct Row {
        NameOrigin origin;
        int score = 0;
        std::optional<velorin::Sex> sex;
    };
    // Appends the rows as one insertion, so that the list lays itself out once for them all.
    void AddNames(std::vector<Row> rows);
    // The new row's index.
    int AddName(NameOrigin origin, int score, std::optional<velorin::Sex> sex = std::nullopt);
    void Clear();
    int Count() const;

    // "张浩然[86分]".
    QString Caption(int row) const;
    // How the row's name was made; null for a row not listed.
    const NameOrigin* Origin(int row) const;
    // The sex the row's name was made for; nothing when it was not given.
    std::optional<velorin::Sex> SexOf(int row) const;
    QStringList Captions() const;
    // Whether a row of this full name (surname and given name) is listed.
    bool HasName(const std::string& fullName) const;
    // The row that has the keyboard focus; -1 for none.
    int CurrentRow() const;

    void SortByScore(bool byScore);

    // The rows as they stand, under the titles 姓名 and 分数.
    std::vector<std::vector<std::string>> CsvRows() const;

signals:
    // A row was double-clicked or Enter was pressed on it.
    void rowOpened(int row);
    // "加入收藏" was chosen for the current row.
    void favouriteRequested(int row);
    // "导出CSV…" was chosen.
    void exportRequested();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitRowsToFont();

    NameListModel* rows_;
    bool sortedByScore_ = false;
};

}  // namespace velorin::ui
