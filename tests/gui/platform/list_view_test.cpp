/*
 * Checks ListView, a tree widget used as a flat list of keyed rows. Each check goes through the
 * list's own 1-based column and item accessors, or through the underlying Qt tree items. Sizes are
 * given in twips and read back as pixels. Column alignment and cell bold are stored on the Qt
 * items, and the list keeps its rows sorted itself on a chosen column and order. Most tests use
 * the fixture's three-column list; some build their own view.
 */
#include "platform/list_view.h"

#include "platform/text_conversion.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace grv {
namespace {

// Column 0 reads the row's Text and any other column its sub-item, so one number indexes both the
// tree column and the sub-item.
std::vector<QString> Shown_Texts(const ListView& list, int column = 0)
{
    std::vector<QString> texts;
    for (const ListItem& item : list.Items())
        texts.push_back(column == 0 ? item.Text() : item.SubItems(column));
    return texts;
}

// Reads the Qt tree's own row order, so a test can check it against the order Items returns.
std::vector<QString> Tree_Texts(const ListView& list)
{
    std::vector<QString> texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts.push_back(list.topLevelItem(i)->text(0));
    return texts;
}

// Expected texts go through To_QString, the same conversion the added byte strings go through, so
// both sides compare alike.
std::vector<QString> Q(std::initializer_list<const char*> texts)
{
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(To_QString(t));
    return out;
}

class ListViewTest : public ::testing::Test
{
  protected:
    // Widths are in twips. Team keeps the default alignment, which Columns expects to be left.
    ListViewTest()
    {
        list.Add_Column(QStringLiteral("Team"), 1440);
        list.Add_Column(QStringLiteral("Overall"), 800, ColumnAlignment::Center);
        list.Add_Column(QStringLiteral("QB"), 500, ColumnAlignment::Center);
    }
    ListView list;
};

TEST_F(ListViewTest, Columns)
{
    // Headers count from 1 while columnWidth counts tree columns from 0, so header 1 is tree
    // column 0. 1440 twips show as 96 pixels, 800 as 53 and 500 as 33, matching fifteen twips per
    // pixel, rounded.
    ASSERT_EQ(list.Column_Count(), 3);
    EXPECT_EQ(list.ColumnHeaders(1).Text(), QStringLiteral("Team"));
    EXPECT_EQ(list.ColumnHeaders(2).Index(), 2);
    EXPECT_EQ(list.ColumnHeaders(1).Alignment(), ColumnAlignment::Left);
    EXPECT_EQ(list.ColumnHeaders(3).Alignment(), ColumnAlignment::Center);
    EXPECT_EQ(list.columnWidth(0), 96);
    EXPECT_EQ(list.columnWidth(1), 53);
    EXPECT_EQ(list.columnWidth(2), 33);
    EXPECT_EQ(list.headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    list.ColumnHeaders(3).Set_Text(QStringLiteral("PS"));
    list.ColumnHeaders(3).Set_Width(1000);
    // A negative width is ignored, so column 0 keeps its 96 pixels; the 1000 twips given to QB
    // round to 67.
    list.ColumnHeaders(1).Set_Width(-15); // refused
    EXPECT_EQ(list.ColumnHeaders(3).Text(), QStringLiteral("PS"));
    EXPECT_EQ(list.columnWidth(2), 67);
    EXPECT_EQ(list.columnWidth(0), 96);

    // Only 1 to Column_Count are header indexes.
    EXPECT_THROW(list.ColumnHeaders(0), std::out_of_range);
    EXPECT_THROW(list.ColumnHeaders(4), std::out_of_range);
}

TEST_F(ListViewTest, AlignmentAppliesToTheColumnsCellsAlsoWhenChangedLater)
{
    ListItem row = list.Add(QStringLiteral("ID0"), QStringLiteral("A"));
    row.Set_SubItems(1, QStringLiteral("67.5"));
    row.Set_SubItems(2, QStringLiteral("80"));
    auto horizontal = [&](int column) {
        return list.topLevelItem(0)->textAlignment(column) & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(1), Qt::AlignHCenter);
    // Header 2 is tree column 1, so its new alignment must reach both the cell already added there
    // and the header item; header 1 then changes tree column 0.
    list.ColumnHeaders(2).Set_Alignment(ColumnAlignment::Left);
    EXPECT_EQ(list.ColumnHeaders(2).Alignment(), ColumnAlignment::Left);
    EXPECT_EQ(horizontal(1), Qt::AlignLeft);
    EXPECT_EQ(list.headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    list.ColumnHeaders(1).Set_Alignment(ColumnAlignment::Center);
    EXPECT_EQ(horizontal(0), Qt::AlignHCenter);
}

TEST_F(ListViewTest, RowsReadBackAsTheyWereSet)
{
    ListItem row = list.Add(QStringLiteral("ID0"), QStringLiteral("Baltimore Bays"));
    EXPECT_EQ(row.Key(), QStringLiteral("ID0"));
    EXPECT_EQ(row.Text(), QStringLiteral("Baltimore Bays"));
    EXPECT_EQ(row.SubItem_Count(), 0);
    // Reading a sub-item that was never set gives an empty string, not an error.
    EXPECT_EQ(row.SubItems(2), QString());

    // Setting sub-item 2 on a row with none makes the count 2, with sub-item 1 left empty.
    row.Set_SubItems(2, QStringLiteral("05"));
    EXPECT_EQ(row.SubItem_Count(), 2);
    EXPECT_EQ(row.SubItems(1), QString()); // fewer sub-items than columns is fine
    EXPECT_EQ(row.SubItems(2), QStringLiteral("05"));
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("05"));

    EXPECT_FALSE(row.Bold(1));
    EXPECT_EQ(row.ForeColor(2), QColor(Qt::black));
    row.Set_Bold(2, true);
    row.Set_ForeColor(2, QColor(255, 0, 0));
    EXPECT_TRUE(row.Bold(2));
    EXPECT_FALSE(row.Bold(1));
    EXPECT_EQ(row.ForeColor(2), QColor(255, 0, 0));
    EXPECT_TRUE(list.topLevelItem(0)->font(2).bold());
    EXPECT_EQ(list.topLevelItem(0)->foreground(2).color(), QColor(255, 0, 0));
    EXPECT_EQ(row.SubItem_Count(), 2); // bold and colour make no sub-item

    row.Set_Bold(2, false);
    EXPECT_FALSE(row.Bold(2));
    // Clearing bold removes the font data from the cell rather than storing a non-bold font, so Qt
    // falls back to the list's font.
    EXPECT_FALSE(list.topLevelItem(0)->data(2, Qt::FontRole).isValid());

    row.Set_Text(QStringLiteral("Boston Bays"));
    EXPECT_EQ(row.Text(), QStringLiteral("Boston Bays"));

    // With three columns only 1 and 2 are sub-item indexes; 0, 3 and -1 must throw from every
    // reader and setter alike.
    for (const int k : {0, 3, -1}) {
        EXPECT_THROW(row.SubItems(k), std::out_of_range) << k;
        EXPECT_THROW(row.Set_SubItems(k, QStringLiteral("x")), std::out_of_range) << k;
        EXPECT_THROW(row.Set_Bold(k, true), std::out_of_range) << k;
        EXPECT_THROW(row.Bold(k), std::out_of_range) << k;
        EXPECT_THROW(row.Set_ForeColor(k, Qt::red), std::out_of_range) << k;
    }
}

TEST_F(ListViewTest, BoldCellsFollowAChangeOfTheListsFont)
{
    ListItem row = list.Add(QStringLiteral("ID0"), QStringLiteral("A"));
    row.Set_Bold(1, true);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    // The bold cell must take the new family and size and keep only its weight, rather than keep
    // the font it had when made bold.
    list.setFont(font);
    const QFont cell = list.topLevelItem(0)->font(1);
    EXPECT_TRUE(cell.bold());
    EXPECT_EQ(cell.family(), list.font().family());
    EXPECT_DOUBLE_EQ(cell.pointSizeF(), list.font().pointSizeF());
}

TEST_F(ListViewTest, RepeatedKeyIsRefusedUntilTheListIsCleared)
{
    list.Add(QStringLiteral("ID0"), QStringLiteral("A"));
    // The duplicate is refused before anything is added, so Count stays 1.
    EXPECT_THROW(list.Add(QStringLiteral("ID0"), QStringLiteral("B")), std::invalid_argument);
    EXPECT_EQ(list.Count(), 1);
    // Clear drops the rows and their keys, so ID0 can be used again. ListItems is 1-based like the
    // headers.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Column_Count(), 3); // columns stay
    list.Add(QStringLiteral("ID0"), QStringLiteral("B"));
    EXPECT_EQ(list.ListItems(1).Text(), QStringLiteral("B"));
    EXPECT_THROW(list.ListItems(0), std::out_of_range);
    EXPECT_THROW(list.ListItems(2), std::out_of_range);
}

TEST_F(ListViewTest, SortsWithoutRegardToCaseTiesBrokenByTheExactText)
{
    // Order 0 sorts ascending and 1 descending. Added holds raw bytes, converted in the loop.
    struct Case
    {
        int Order;
        std::vector<const char*> Added;
        std::vector<QString> Shown;
    };
    const Case cases[] = {
        {0, {"b", "B", "a", "A", "c"}, Q({"A", "a", "B", "b", "c"})},
        {1, {"b", "B", "a", "A", "c"}, Q({"c", "b", "B", "a", "A"})},
        // The code page's own letters: S-caron 8A/9A, E-acute C9/E9.
        {0,
         {"\x8A"
          "b",
          "\x9A"
          "a",
          "\xC9"
          "z",
          "\xE9"
          "a"},
         Q({"\x9A"
            "a",
            "\x8A"
            "b",
            "\xE9"
            "a",
            "\xC9"
            "z"})},
        // Texts, not numbers: the two-digit ratings order as numbers, "-03" first.
        {0, {"62", "05", "100", "-03", "99"}, Q({"-03", "05", "100", "62", "99"})},
    };
    // Each case builds a one-column view with keys 0, 1, 2 and so on, so keys never repeat. Both
    // the item order and the tree order must equal Shown.
    for (const Case& c : cases) {
        ListView view;
        view.Add_Column(QStringLiteral("Team"));
        view.Set_SortOrder(c.Order);
        int key = 0;
        for (const char* text : c.Added)
            view.Add(QString::number(key++), To_QString(text));
        EXPECT_EQ(Shown_Texts(view), c.Shown);
        EXPECT_EQ(Tree_Texts(view), c.Shown);
    }
}

TEST_F(ListViewTest, EqualTextsKeepTheOrderTheyCameIn)
{
    // Sort key 2 is tree column 2, QB. The three equal "80" cells must keep the order they were
    // added in, so the sort must be stable.
    list.Set_SortKey(2);
    for (const char* key : {"ID0", "ID1", "ID2"})
        list.Add(QString::fromLatin1(key), QStringLiteral("x"))
            .Set_SubItems(2, QStringLiteral("80"));
    std::vector<QString> keys;
    for (const ListItem& item : list.Items())
        keys.push_back(item.Key());
    EXPECT_EQ(keys, (std::vector<QString>{"ID0", "ID1", "ID2"}));
}

TEST_F(ListViewTest, RowsStaySortedAfterEveryChange)
{
    // Filled the way the team list fills it: each row added, then its cells set.
    list.Set_SortKey(2);
    // Ascending on QB text gives "05" Cows, "62" Bays, "99" Axes. Each row's QB cell is set only
    // after Add, so the order must take account of later changes.
    const char* teams[][2] = {{"Bays", "62"}, {"Axes", "99"}, {"Cows", "05"}};
    int key = 0;
    for (const auto& team : teams) {
        ListItem row = list.Add(QStringLiteral("ID%1").arg(key++), QString::fromLatin1(team[0]));
        row.Set_SubItems(1, QStringLiteral("50.0"));
        row.Set_SubItems(2, QString::fromLatin1(team[1]));
    }
    EXPECT_EQ(Shown_Texts(list), Q({"Cows", "Bays", "Axes"}));

    // Descending on QB gives 99, 62, 05: Axes, Bays, Cows.
    list.Set_SortOrder(1);
    EXPECT_EQ(list.SortOrder(), 1);
    EXPECT_EQ(Shown_Texts(list), Q({"Axes", "Bays", "Cows"}));

    // Key 0, still descending, sorts by team name: Cows, Bays, Axes.
    list.Set_SortKey(0);
    EXPECT_EQ(list.SortKey(), 0);
    EXPECT_EQ(Shown_Texts(list), Q({"Cows", "Bays", "Axes"}));

    list.Set_SortOrder(0);
    EXPECT_EQ(Shown_Texts(list), Q({"Axes", "Bays", "Cows"}));

    // A changed text in the sort column moves its row; elsewhere it does not.
    list.ListItems(1).Set_Text(QStringLiteral("Zebras"));
    // ListItems(1) was Axes, the first row shown; renamed Zebras, it moves to the end.
    EXPECT_EQ(Shown_Texts(list), Q({"Bays", "Cows", "Zebras"}));
    // ListItems(1) is now Bays. Its QB cell becomes "00", but the sort is on key 0, so nothing
    // moves until key 2 is chosen again.
    list.ListItems(1).Set_SubItems(2, QStringLiteral("00"));
    EXPECT_EQ(Shown_Texts(list), Q({"Bays", "Cows", "Zebras"}));
    list.Set_SortKey(2);
    EXPECT_EQ(Shown_Texts(list, 2), Q({"00", "05", "99"}));
    list.Add(QStringLiteral("ID9"), QStringLiteral("Late")); // no QB cell: sorts first
    EXPECT_EQ(Shown_Texts(list), Q({"Late", "Bays", "Cows", "Zebras"}));

    // Refused values leave the sort alone.
    list.Set_SortKey(-1);
    list.Set_SortOrder(2);
    // Key -1 and order 2 are both refused, so key 2 and order 0 stay.
    EXPECT_EQ(list.SortKey(), 2);
    EXPECT_EQ(list.SortOrder(), 0);
}

TEST_F(ListViewTest, HeaderClickIsReportedAndDoesNotSort)
{
    list.setObjectName(QStringLiteral("lsvTeams"));
    // The list must be shown and sized so that the header has real sections to click.
    list.resize(400, 200);
    list.show();
    list.Add(QStringLiteral("ID0"), QStringLiteral("b")).Set_SubItems(2, QStringLiteral("10"));
    list.Add(QStringLiteral("ID1"), QStringLiteral("a")).Set_SubItems(2, QStringLiteral("20"));
    QSignalSpy spy(&list, &ListView::ColumnClick);
    QHeaderView* header = list.header();
    const QPoint qb(header->sectionViewportPosition(2) + header->sectionSize(2) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, qb);
    ASSERT_EQ(spy.count(), 1);
    // The click lands mid-way in the QB section, tree column 2, which ColumnClick reports 1-based
    // as 3.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
    EXPECT_EQ(Shown_Texts(list), Q({"a", "b"}));
    // The list keeps its own sort key, and Qt's built-in sorting stays off.
    EXPECT_EQ(list.SortKey(), 0);
    EXPECT_FALSE(list.isSortingEnabled());
}

TEST_F(ListViewTest, GeometryInTwips)
{
    QWidget frame;
    ListView view(&frame);
    view.Set_Left(120);
    view.Set_Top(200);
    view.Set_Width(4500);
    view.Set_Height(3000);
    // The view is a child of a frame, so geometry is relative to it. 4500 and 3000 twips give 300
    // by 200 pixels; 120 gives 8 and 200 gives 13.
    EXPECT_EQ(view.geometry(), QRect(8, 13, 300, 200));
    EXPECT_EQ(view.Left(), 120);
    // Positions are kept in pixels, so 13 pixels read back as 195 twips, while 120 comes back
    // exact.
    EXPECT_EQ(view.Top(), 195);
    EXPECT_EQ(view.Width(), 4500);
    EXPECT_EQ(view.Height(), 3000);
    view.Set_Width(-100);
    view.Set_Height(-100);
    // Negative sizes are refused and the earlier sizes stay.
    EXPECT_EQ(view.Width(), 4500);
    EXPECT_EQ(view.Height(), 3000);
}

} // namespace
} // namespace grv
