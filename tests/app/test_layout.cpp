// The window's layout against the component tables: class, parent, place, size, text, font,
// colour, visibility, drawing order and keyboard order of every component.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "announced_controls.h"
#include "form_fixture.h"
#include "labels_cut_off.h"

namespace {

// How a row's font is checked: R is neither bold nor italic, B is bold, BI is bold and italic.
// None skips the font check altogether.
enum Style { None, R, B, BI };
// Fixed demands the exact size; Auto lets the width exceed the table's by up to 2 pixels, while
// the height stays exact.
enum Sizing { Fixed, Auto };

// One row of the table. Both the lookup by name and the drawing order test read these rows, so
// moving a row changes what is expected.
struct Component {
    // The widget's objectName, by which Find() looks it up.
    const char* Name;
    const char* Class;  // Qt's class, or ours where Qt has none
    const char* Parent;
    // Relative to the parent, as pos() reports it, not to the window.
    QRect Place;
    // An empty string is not the same as nullptr: it demands that the widget's text be empty,
    // while nullptr leaves the text unchecked.
    const char* Text;  // nullptr: no text of its own
    // Font height in pixels, read only when FontStyle is not None; rows without a font put 0 here.
    int Px;
    Style FontStyle;
    // The default lets rows of fixed size leave this field out.
    Sizing Size = Fixed;
};

// Marks the rows that are cables. A cable is a thin rectangle: (195, 10, 3, 167) runs downwards, 3
// wide and 167 high, and (195, 176, 120, 3) runs across.
const QRect cable(int x, int y, int w, int h) {
    return QRect(x, y, w, h);
}

// In each parent's drawing order, lowest first.
const Component Components[] = {
    {"Button1", "QPushButton", "Form1", {141, 632, 120, 25}, "Ход работы", 16, R},
    {"P1", "QFrame", "Form1", {0, 0, 992, 617}, nullptr, 0, None},
    {"Button2", "QPushButton", "Form1", {277, 632, 120, 25}, "Эксперимент", 16, R},
    {"Button3", "QPushButton", "Form1", {413, 632, 120, 25}, "Калькулятор", 16, R},
    {"Button4", "QPushButton", "Form1", {5, 632, 120, 25}, "Заставка", 16, R},
    {"Button5", "QPushButton", "Form1", {840, 632, 120, 25}, "Закрыть", 16, R},
    {"P2", "QFrame", "Form1", {0, 0, 992, 617}, nullptr, 0, None},
    {"P3", "QFrame", "Form1", {0, 0, 992, 617}, nullptr, 0, None},

    {"Label1", "QLabel", "P1", {144, 16, 215, 24}, "Лабораторная работа", 21, R, Auto},
    {"GroupBox2", "QGroupBox", "P1", {8, 104, 977, 385}, nullptr, 0, None},
    {"Shape1", "TShape", "GroupBox2", {32, 8, 510, 149}, nullptr, 0, None},
    {"Image1", "TImage", "GroupBox2", {552, 10, 293, 80}, nullptr, 0, None},
    {"Image2", "TImage", "GroupBox2", {37, 13, 500, 139}, nullptr, 0, None},

    {"GroupBox1", "QGroupBox", "P2", {8, 8, 976, 490}, nullptr, 0, None},
    {"Label9", "QLabel", "GroupBox1", {16, 16, 900, 257}, nullptr, 16, B},
    {"Label10", "QLabel", "GroupBox1", {16, 272, 900, 217}, nullptr, 16, B},

    {"Lbl_otv", "QLabel", "P3", {674, 484, 4, 18}, "", 16, BI, Auto},
    {"GroupBox3", "QGroupBox", "P3", {8, 8, 976, 490}, nullptr, 0, None},
    {"GroupBox4", "QGroupBox", "P3", {8, 504, 977, 105}, nullptr, 0, None},

    {"Img_din", "TImage", "GroupBox3", {8, 8, 150, 150}, nullptr, 0, None},
    {"Img_gen", "TImage", "GroupBox3", {313, 8, 350, 190}, nullptr, 0, None},
    {"Img_graf", "TImage", "GroupBox3", {337, 45, 162, 110}, nullptr, 0, None},
    {"Lbl_ton", "QLabel", "GroupBox3", {344, 53, 81, 18}, "400 Гц", 16, BI},
    {"Label3", "QLabel", "GroupBox3", {340, 174, 81, 18}, "ЧАСТОТА", 15, B},
    {"Label7", "QLabel", "GroupBox3", {174, 452, 182, 18}, "Смещение микрофона", 16, BI, Auto},
    {"Bevel1", "TBevel", "GroupBox3", {80, 428, 816, 5}, nullptr, 0, None},
    {"Label8",
     "QLabel",
     "GroupBox3",
     {550, 452, 249, 18},
     "Не забудьте включить звук !!!",
     16,
     BI,
     Auto},
    {"Img_ur", "TImage", "GroupBox3", {529, 56, 105, 97}, nullptr, 0, None},
    {"Img_polz", "TImage", "GroupBox3", {100, 345, 67, 177}, nullptr, 0, None},
    {"Lbl_lev", "QLabel", "GroupBox3", {528, 45, 105, 18}, "800", 16, BI},
    {"Shape2", "TShape", "GroupBox3", cable(195, 10, 3, 167), nullptr, 0, None},
    {"Shape3", "TShape", "GroupBox3", cable(184, 20, 3, 168), nullptr, 0, None},
    {"Shape4", "TShape", "GroupBox3", cable(195, 176, 120, 3), nullptr, 0, None},
    {"Shape5", "TShape", "GroupBox3", cable(87, 20, 98, 3), nullptr, 0, None},
    {"Shape6", "TShape", "GroupBox3", cable(77, 10, 120, 3), nullptr, 0, None},
    {"Shape7", "TShape", "GroupBox3", cable(184, 186, 131, 3), nullptr, 0, None},
    {"Shape8", "TShape", "GroupBox3", cable(790, 20, 3, 168), nullptr, 0, None},
    {"Shape9", "TShape", "GroupBox3", cable(778, 10, 3, 167), nullptr, 0, None},
    {"Shape10", "TShape", "GroupBox3", cable(661, 176, 120, 3), nullptr, 0, None},
    {"Shape11", "TShape", "GroupBox3", cable(661, 186, 131, 3), nullptr, 0, None},
    {"Image4", "TImage", "GroupBox3", {816, 8, 150, 150}, nullptr, 0, None},
    {"Shape12", "TShape", "GroupBox3", cable(77, 10, 3, 40), nullptr, 0, None},
    {"Shape13", "TShape", "GroupBox3", cable(87, 20, 3, 30), nullptr, 0, None},
    {"Shape14", "TShape", "GroupBox3", cable(790, 18, 97, 3), nullptr, 0, None},
    {"Shape15", "TShape", "GroupBox3", cable(781, 10, 116, 3), nullptr, 0, None},
    {"Shape16", "TShape", "GroupBox3", cable(885, 20, 3, 30), nullptr, 0, None},
    {"Shape17", "TShape", "GroupBox3", cable(894, 10, 3, 40), nullptr, 0, None},
    {"GroupBox3Canvas", "TXorCanvas", "GroupBox3", {0, 0, 976, 490}, nullptr, 0, None},
    {"Button8", "QPushButton", "GroupBox3", {521, 172, 50, 22}, "вкл", 16, R},
    {"Button9", "QPushButton", "GroupBox3", {572, 172, 20, 22}, "1", 16, B},
    {"Button10", "QPushButton", "GroupBox3", {593, 172, 20, 22}, "2", 16, B},
    {"Button11", "QPushButton", "GroupBox3", {439, 172, 20, 22}, "2", 16, B},
    {"Button12", "QPushButton", "GroupBox3", {418, 172, 20, 22}, "1", 16, B},
    {"Button13", "QPushButton", "GroupBox3", {460, 172, 20, 22}, "3", 16, B},
    {"Button14", "QPushButton", "GroupBox3", {481, 172, 20, 22}, "4", 16, B},
    {"Button15", "QPushButton", "GroupBox3", {614, 172, 20, 22}, "3", 16, B},
    {"Button16", "QPushButton", "GroupBox3", {635, 172, 20, 22}, "4", 16, B},

    {"Label13", "QLabel", "GroupBox4", {6, 12, 211, 18}, "Длина хода левой волны :", 16, BI, Auto},
    {"Label5", "QLabel", "GroupBox4", {317, 12, 20, 18}, "см", 16, BI, Auto},
    {"Label6", "QLabel", "GroupBox4", {317, 44, 20, 18}, "см", 16, BI, Auto},
    {"Label12", "QLabel", "GroupBox4", {422, 12, 154, 18}, "Номер максимума :", 16, BI, Auto},
    {"Label14", "QLabel", "GroupBox4", {422, 44, 117, 18}, "Длина волны :", 16, BI, Auto},
    {"Label2", "QLabel", "GroupBox4", {653, 12, 20, 18}, "см", 16, BI, Auto},
    {"Label15", "QLabel", "GroupBox4", {653, 44, 20, 18}, "см", 16, BI, Auto},
    {"Label4", "QLabel", "GroupBox4", {6, 44, 225, 18}, "Длина хода правой волны :", 16, BI},
    {"Lbl_prov", "QLabel", "GroupBox4", {694, 15, 259, 18}, "", 16, BI},
    {"Button6", "QPushButton", "GroupBox4", {696, 39, 120, 26}, "Проверить", 16, BI},
    {"Button7", "QPushButton", "GroupBox4", {832, 39, 120, 26}, "Сброс", 16, BI},
    {"Ed_a", "QLineEdit", "GroupBox4", {256, 7, 49, 26}, "", 16, BI},
    {"Ed_b", "QLineEdit", "GroupBox4", {256, 39, 49, 26}, "", 16, BI},
    {"Ed_v", "QLineEdit", "GroupBox4", {592, 7, 49, 26}, "", 16, BI},
    {"Ed_o", "QLineEdit", "GroupBox4", {592, 39, 49, 26}, "", 16, BI},
};

// The text as the user reads it, from whichever of the three kinds the widget is. Other widgets
// give an empty string, so a row for one of them should keep nullptr as its text.
QString TextOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        return edit->text();
    }
    return {};
}

class Layout : public FormTest {
  protected:
    // findChild looks only below the form and never returns the form itself, so "Form1" needs its
    // own branch. An unknown name gives nullptr.
    QWidget* Find(const char* name) {
        if (QLatin1String(name) == QLatin1String("Form1")) {
            return Form.get();
        }
        return Form->findChild<QWidget*>(QString::fromLatin1(name));
    }
};

TEST_F(Layout, EveryComponentHasItsClassParentPlaceTextAndFont) {
    for (const Component& c : Components) {
        SCOPED_TRACE(c.Name);
        QWidget* w = Find(c.Name);
        // The checks below dereference the widget, so a missing one ends the test; the trace above
        // names its row.
        ASSERT_NE(w, nullptr);
        // The form is not shown here, and a widget may get its final font only when it is
        // polished; without this the font checks could read an earlier one.
        w->ensurePolished();
        // Compares the exact class name. A cast would also accept a subclass.
        EXPECT_STREQ(w->metaObject()->className(), c.Class);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), c.Parent);
        EXPECT_EQ(w->pos(), c.Place.topLeft());
        // For Label1, 215 wide in the table, widths from 215 to 217 pass.
        if (c.Size == Auto) {
            // Sized to its text; the substitute for Arial may run a pixel or two wider.
            EXPECT_GE(w->width(), c.Place.width());
            EXPECT_LE(w->width(), c.Place.width() + 2);
            EXPECT_EQ(w->height(), c.Place.height());
        } else {
            EXPECT_EQ(w->size(), c.Place.size());
        }
        if (c.Text != nullptr) {
            EXPECT_EQ(TextOf(w).toStdString(), c.Text);
        }
        if (c.FontStyle != None) {
            const QFont font = w->font();
            EXPECT_EQ(font.family().toStdString(), "Arial");
            EXPECT_EQ(font.pixelSize(), c.Px);
            // Weight and slant are checked apart, so a row marked R also fails if its font turns
            // bold or italic.
            EXPECT_EQ(font.bold(), c.FontStyle == B || c.FontStyle == BI);
            EXPECT_EQ(font.italic(), c.FontStyle == BI);
        }
        // isHidden() tells whether the widget itself was hidden, not whether it can be seen.
        // Children of P2 and P3 therefore still give false, and so do the widgets of a form not
        // yet shown. The names are compared as std::string because comparing the bare pointers
        // would not compare their text.
        const bool hiddenScreen = c.Name == std::string("P2") || c.Name == std::string("P3");
        EXPECT_EQ(w->isHidden(), hiddenScreen);
    }
    // Nothing more than the tables: every named widget is one of them.
    int named = 0;
    // The search goes through all levels. Names starting with qt_ are left out, being those Qt
    // gives to its own inner widgets.
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            ++named;
        }
    }
    // The loop above found a widget for each row; an additional named widget would push the count
    // past the number of rows. A new component therefore needs its row in the table.
    EXPECT_EQ(named, static_cast<int>(std::size(Components)));
}

TEST_F(Layout, ChildrenLieInTheTablesDrawingOrder) {
    // Qt draws later siblings over earlier ones.
    for (size_t i = 0; i + 1 < std::size(Components); ++i) {
        const Component& a = Components[i];
        for (size_t j = i + 1; j < std::size(Components); ++j) {
            const Component& b = Components[j];
            // One side is made a std::string so that the text is compared, not the pointers.
            if (std::string(a.Parent) != b.Parent) {
                continue;
            }
            QWidget* wa = Find(a.Name);
            QWidget* wb = Find(b.Name);
            // children() may also hold objects that are not widgets, so only the order of two
            // indexes is compared, never an index with a row number.
            const QObjectList& siblings = wa->parentWidget()->children();
            EXPECT_LT(siblings.indexOf(wa), siblings.indexOf(wb)) << a.Name << " under " << b.Name;
        }
    }
}

TEST_F(Layout, TextColours) {
    const QColor white(255, 255, 255);
    const QColor green(0, 128, 0);
    const struct {
        const char* Name;
        QColor Colour;
    } cases[] = {
        {"Lbl_ton", white},  {"Label3", white}, {"Lbl_lev", white},    {"Label8", green},
        {"Lbl_prov", green}, {"Ed_o", green},   {"Label7", Qt::black}, {"Label13", Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* w = Find(c.Name);
        // As in the font checks, colours set through a style may reach the palette only on
        // polishing.
        w->ensurePolished();
        // Labels and edit fields may paint their text with different palette roles;
        // foregroundRole() asks each widget for its own.
        EXPECT_EQ(w->palette().color(w->foregroundRole()), c.Colour);
    }
    // A sample of the cables, upright and level ones: a grey line of 2 pixels around a white
    // inside.
    for (const char* cableName : {"Shape2", "Shape9", "Shape14", "Shape17"}) {
        auto* shape = qobject_cast<TShape*>(Find(cableName));
        EXPECT_EQ(shape->penColor(), QColor(128, 128, 128)) << cableName;
        EXPECT_EQ(shape->penWidth(), 2) << cableName;
        EXPECT_EQ(shape->brushColor(), white) << cableName;
    }
    // Shape1 is a frame and not a cable, hence the thinner pen.
    EXPECT_EQ(Form->Shape1->penWidth(), 1);
    EXPECT_EQ(Form->Shape1->brushColor(), white);
    // The mask drops the vertical flags, which would otherwise make the comparison fail.
    EXPECT_EQ(Form->Lbl_lev->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(Layout, WindowIsFixedWhiteAndCaptioned) {
    // Equal minimum and maximum sizes keep the user from resizing the window. In the table the
    // panels end at 617 and the bottom buttons run from 632 to 657, so 669 leaves 12 pixels below
    // them.
    EXPECT_EQ(Form->size(), QSize(992, 669));
    EXPECT_EQ(Form->minimumSize(), QSize(992, 669));
    EXPECT_EQ(Form->maximumSize(), QSize(992, 669));
    const Qt::WindowFlags flags = Form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Form->palette().color(QPalette::Window), QColor(Qt::white));
    // The white palette entry alone paints nothing; this flag has Qt fill the background with it.
    EXPECT_TRUE(Form->autoFillBackground());
    const QString title = Form->windowTitle();
    // Only the beginning and the closing bracket are fixed; what stands between the brackets may
    // vary without failing the test.
    EXPECT_TRUE(title.startsWith(QStringLiteral("Интерференция звуковых волн  (")))
        << title.toStdString();
    EXPECT_TRUE(title.endsWith(QLatin1Char(')')));
    EXPECT_FALSE(Form->windowIcon().isNull());
    // Asks for an image of exactly this size in the icon, as Qt could otherwise scale another one
    // to it.
    EXPECT_TRUE(Form->windowIcon().availableSizes().contains(QSize(48, 48)));
}

TEST_F(Layout, PicturesAreTheirComponentsSizeAndTheMicrophoneIsCutOut) {
    const struct {
        TImage* Image;
        QSize Size;
        bool Transparent;
    } cases[] = {
        {Form->Image1, {293, 80}, true},    {Form->Image2, {500, 139}, false},
        {Form->Img_din, {150, 150}, false}, {Form->Image4, {150, 150}, false},
        {Form->Img_gen, {350, 190}, false}, {Form->Img_polz, {67, 177}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Image->objectName().toStdString());
        // A picture that failed to load is null; stopping here gives a clearer failure than the
        // size checks would.
        ASSERT_FALSE(c.Image->picture().isNull());
        // QPixmap::size() counts the picture's own pixels, so it can equal the widget's size only
        // while pictures are loaded for a device pixel ratio of 1.
        EXPECT_EQ(c.Image->picture().size(), c.Size);
        EXPECT_EQ(c.Image->size(), c.Size);
        // Checked both ways: the opaque pictures must have no alpha channel, too.
        EXPECT_EQ(c.Image->picture().hasAlpha(), c.Transparent);
        if (c.Transparent) {
            const QImage picture = c.Image->picture().toImage();
            // An alpha channel could still be opaque throughout, so the corner pixel must really
            // be transparent.
            EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "corner drawn";
        }
    }
    // Both loudspeakers show the same picture, compared pixel by pixel.
    EXPECT_EQ(Form->Img_din->picture().toImage(), Form->Image4->picture().toImage());
    // The instruments' surfaces have no picture and nothing drawn until first used.
    EXPECT_TRUE(Form->Img_graf->picture().isNull());
    EXPECT_FALSE(Form->Img_graf->hasBitmap());
    EXPECT_FALSE(Form->Img_ur->hasBitmap());
    // The hand cursor shows that the microphone can be moved. Mouse tracking makes Qt deliver move
    // events even while no button is pressed.
    EXPECT_EQ(Form->Img_polz->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Form->Img_polz->hasMouseTracking());
}

TEST_F(Layout, ProcedureTexts) {
    // Each text is one label whose paragraphs are parted by line breaks; wrapping inside a
    // paragraph adds none, so the count does not depend on the font.
    const QStringList theory = Form->Label9->text().split(QLatin1Char('\n'));
    EXPECT_EQ(theory.size(), 6);
    for (const QString& paragraph : theory) {
        EXPECT_FALSE(paragraph.trimmed().isEmpty());
    }
    const QStringList procedure = Form->Label10->text().split(QLatin1Char('\n'));
    // The loop below indexes up to paragraph 8, so a wrong count has to end the test here.
    ASSERT_EQ(procedure.size(), 9);
    EXPECT_FALSE(procedure[0].isEmpty());
    // These are paragraphs 1 to 8, as paragraph 0 is only required not to be empty. The first
    // entry is the blank line before the heading.
    const char* const quoted[] = {
        "",
        "Ход работы:",
        "Включите генератор.",
        "Установите достаточный уровень громкости и одну из частот генератора.",
        "Перемещая микрофон определите положения максимумов в интеференционной картине.",
        "Определите разность хода волн d1 для одного из максимумов и разность хода d2 для "
        "следующего максимума.",
        "Определите длину волны по разности d1- d2 ( или d2 - d1).",
        "Занесите результат в поле и проверьте его.",
    };
    for (size_t i = 0; i < std::size(quoted); ++i) {
        // The offset of one passes over paragraph 0: quoted[1], the heading, is compared with
        // procedure[2].
        EXPECT_EQ(procedure[static_cast<int>(i) + 1].toStdString(), quoted[i]);
    }
    // Both texts fit their fixed labels without being cut off.
    for (QLabel* label : {Form->Label9, Form->Label10}) {
        EXPECT_TRUE(label->wordWrap());
        // heightForWidth() gives the height the wrapped text needs at the label's width. Label9
        // has 257 pixels for it at a width of 900, Label10 has 217.
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << label->objectName().toStdString();
    }
}

TEST_F(Layout, TextsFitTheirLabels) {
    // A wrapping label whose text runs wider than it would lose its second line.
    EXPECT_EQ(test_support::LabelsCutOff(*Form), std::vector<std::string>{});
}

TEST_F(Layout, AccessibleNamesAndDescriptions) {
    for (const auto& c : test_support::kAnnouncedControls) {
        SCOPED_TRACE(c.object);
        QWidget* widget = Form->findChild<QWidget*>(c.object);
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(item, nullptr);
        // Asks for the items that act as labels of this control, such as a caption tied to an edit
        // field.
        const auto labels = item->relations(QAccessible::Label);
        // A labelled control is announced by its label's text, so the name is read there; without
        // a label the control must carry the name itself. The description always comes from the
        // control.
        QAccessibleInterface* named = labels.isEmpty() ? item : labels.first().first;
        EXPECT_EQ(named->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(item->text(QAccessible::Description).toStdString(), c.description);
    }
    // Other controls are known by their captions.
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(Form->Button5);
    // Button5 has no entry of its own to compare with, so its name is expected to equal the
    // caption in the component table.
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(QAccessible::Name).toStdString(), "Закрыть");
}

// Tab from the first button round the visible controls, back to where it started.
std::vector<std::string> TabRound(QWidget* start) {
    std::vector<std::string> names;
    // Focus is only given inside an active window, so callers show the form first; otherwise the
    // list comes back empty.
    start->setFocus(Qt::TabFocusReason);
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) {
        return names;
    }
    QWidget* at = first;
    // The name is noted before the key is sent, so the starting control appears once, at the
    // front. The limit of 64 ends the loop if Tab gets caught in a circle that never returns to
    // the start.
    do {
        names.push_back(at->objectName().toStdString());
        // Tab goes to the control that has the focus now, as a real key press would.
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
    } while (at != nullptr && at != first && names.size() < 64);
    return names;
}

// The microphone joins the chain after the generator's buttons, so that the lab can be done by
// keyboard alone.
TEST_F(Layout, TabOrderRunsThroughTheVisibleControls) {
    ShowActive();
    using Names = std::vector<std::string>;
    // The bottom buttons left to right, then the screen's controls as the eye meets them: the
    // theory text; the switch, the frequency buttons, the level buttons, the microphone, the
    // fields, Check and Reset.
    const Names bottom{"Button4", "Button1", "Button2", "Button3", "Button5"};
    EXPECT_EQ(TabRound(Form->Button4), bottom);
    // The procedure screen adds one stop, the box around the texts, which can so be reached
    // without a mouse.
    Form->Button1->click();
    Names procedure = bottom;
    procedure.push_back("GroupBox1");
    EXPECT_EQ(TabRound(Form->Button4), procedure);
    Form->Button2->click();
    // Starts again from the bottom buttons, not from the procedure list: GroupBox1 is hidden with
    // its screen and must drop out of the round.
    Names experiment = bottom;
    // The order follows the places, not the numbers in the names: Button12, 11, 13 and 14 stand at
    // x 418, 439, 460 and 481. With the five bottom buttons the round has 21 stops, well under the
    // limit in TabRound().
    for (const char* name :
         {"Button8", "Button12", "Button11", "Button13", "Button14", "Button9", "Button10",
          "Button15", "Button16", "Img_polz", "Ed_a", "Ed_b", "Ed_v", "Ed_o", "Button6", "Button7"})
        experiment.push_back(name);
    EXPECT_EQ(TabRound(Form->Button4), experiment);
}

}  // namespace
