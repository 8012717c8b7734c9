// Message boxes: the modal wait through nested frames, the answers by pointer and by key,
// the texts from the message table, the box's shape for each type and kind, the error box
// and the fitting of a text dialog.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/sys/binio.h"
#include "framework/kvxelementlayout.h"
#include "tests/framework/fwtest.h"

namespace {

using fwtest::Framework;
using namespace korvex;

class MessageBox : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    writeuser("fragments.txt", "f_dialog_ok#0#OK#OK\r\nf_dialog_ja#0#Ja#Yes\r\nf_dialog_nein#0#Nein#No\r\n");
    writeuser("messages.txt",
              "mb_yesno#5#%1?#%1 gegen %1, %2#x#x\r\n"
              "mb_ok#6#Hinweis#Gespeichert.#x#x\r\n");
    app().setlanguage("Deutsch", 1);
    app().loadfragments();
    app().loadmessages();
    // The framework's own dialogs: the error dialog, then the message dialog.
    TKVXApplication& a = app();
    a.errordialog = a.createdialog(100, 200, 600, 190, 1, "Fehler in test", 0, 0, "", 1.0f);
    a.errortext = a.addelement(et_textline, 20, 45, "Fehler", 47, 2, 0.0f, 1.0f);
    a.errorok = a.addelement(et_label, 240, 140, "!OK", 120, 32, 0.0f, 1.0f);
    a.msgdialog = a.createdialog(100, 200, 600, 190, 1, "test", 0, 10, "", 1.8f);
    a.msgtext = a.addelement(et_textline, 20, 60, "Messagetext", 77, 2, 0.0f, 1.0f);
    a.maindialog = a.createdialog(0, 0, 800, 600, 0, "h", 0, 0, "", 1.0f);
    a.opendialog(a.maindialog);
    a.addmessagebuttons();
    a.apphook = [this](int x, int y) {
      if (x == kHookFrame && y == 0) {
        ++frames_;
        if (onframe_) onframe_(frames_);
      }
    };
  }
  // The box shows from the first nested frame on; `act` answers it.
  int32_t ask(const std::function<int32_t()>& open, const std::function<void(int frame)>& act) {
    frames_ = 0;
    onframe_ = act;
    const int32_t answer = open();
    onframe_ = nullptr;
    return answer;
  }
  void click(int32_t e) {
    const TKVXDialog& dlg = app().dialog(app().msgdialog);
    const TKVXElement& el = dlg.element(e);
    const int x = dlg.x + el.x + el.width / 2, y = dlg.y + el.y + el.height / 2;
    app().formmousedown(1, 0, x, y);
    app().formmouseup(1, 0, x, y);
  }
  void key(int32_t vk) {
    app().appmessage({wm_keydown, vk, 0});
    app().appmessage({wm_keyup, vk, 0});
  }
  const TKVXElement& el(int32_t e) { return app().element(app().msgdialog, e); }
  const TKVXDialog& box() { return app().dialog(app().msgdialog); }

  int frames_ = 0;
  std::function<void(int)> onframe_;
};

TEST_F(MessageBox, TheButtonsAreMadeAtTheEndOfTheStartUp) {
  const struct {
    int32_t e;
    int x;
    const char* caption;
  } buttons[] = {{app().msgcentre, 215, "!Center"}, {app().msgleft, 175, "!Left"}, {app().msgright, 355, "!Right"}};
  for (const auto& b : buttons) {
    EXPECT_EQ(el(b.e).x, b.x);
    EXPECT_EQ(el(b.e).y, 135);
    EXPECT_EQ(el(b.e).width, 120);
    EXPECT_EQ(app().getcaptionraw(app().msgdialog, b.e), b.caption);
    EXPECT_EQ(app().getdatatextraw(app().msgdialog, b.e), "0");
  }
  EXPECT_EQ(app().msgleft, app().msgcentre + 1);
  EXPECT_EQ(app().msgright, app().msgcentre + 2);
}

TEST_F(MessageBox, YesNoAnswers6Or7AndOkAnswers1WhileFramesGoOn) {
  const struct {
    int32_t message;
    int32_t TKVXApplication::*button;
    int32_t answer;
  } cases[] = {
      {5, &TKVXApplication::msgleft, 6},
      {5, &TKVXApplication::msgright, 7},
      {6, &TKVXApplication::msgcentre, 1},
  };
  for (const auto& c : cases) {
    const int32_t answer = ask([&] { return app().showmessage(c.message, "Datei"); },
                               [&](int frame) {
                                 if (frame == 3) click(app().*c.button);
                               });
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(frames_, 3);  // the box waited through nested frames until the click
    EXPECT_FALSE(box().visible);
    EXPECT_EQ(app().modalflag, 0);
    EXPECT_EQ(app().curdialog, app().maindialog);
  }
}

// A box asked for from a frame of another box's wait (a network answer, the first start's
// drawing test) comes after that box is answered: each shows its own text and each gets its
// own answer, and the dialog the first came over is current again.
TEST_F(MessageBox, ABoxAskedDuringAnotherComesAfterItAndEachKeepsItsAnswer) {
  std::vector<std::string> texts;
  int32_t second = -1;
  const int32_t first = ask([&] { return app().showmessage(5, "Datei"); },
                            [&](int frame) {
                              texts.push_back(app().getcaptionraw(app().msgdialog, app().msgtext));
                              if (frame == 2) second = app().messagebox("Zweite Meldung", "Achtung!", mb_ok);
                              if (frame == 4) click(app().msgright);  // the first box: "Nein"
                              if (frame == 6) click(app().msgcentre);  // the second box: "OK"
                            });
  EXPECT_EQ(first, 7);
  EXPECT_EQ(second, 1);
  ASSERT_GE(texts.size(), 6u);
  EXPECT_EQ(texts[3], texts[0]) << "the second box took the first one's place before it was answered";
  EXPECT_EQ(texts[5], "Zweite Meldung");
  EXPECT_FALSE(box().visible);
  EXPECT_EQ(app().modalflag, 0);
  EXPECT_EQ(app().curdialog, app().maindialog);
}

TEST_F(MessageBox, YesNoShowsTwoButtonsAndOkOne) {
  std::string seen;
  const auto look = [&](int) {
    for (const int32_t e : {app().msgcentre, app().msgleft, app().msgright})
      if (el(e).visible) seen += app().getcaptionraw(app().msgdialog, e) + " ";
    app().closedialog(app().msgdialog);
  };
  ask([&] { return app().showmessage(5); }, look);
  EXPECT_EQ(seen, "!Ja !Nein ");
  seen.clear();
  ask([&] { return app().showmessage(6); }, look);
  EXPECT_EQ(seen, "!OK ");
  // A button text stands on the single button instead of the OK text, but not in type 2.
  seen.clear();
  ask([&] { return app().messagebox("Weiter?", "", mb_ok, "!Weiter"); }, look);
  EXPECT_EQ(seen, "!Weiter ");
  seen.clear();
  ask([&] { return app().messagebox("Lizenz", "", mb_okeula, "!Weiter"); }, look);
  EXPECT_EQ(seen, "!OK ");
}

TEST_F(MessageBox, OnlyTheFirstOfEachPlaceholderIsReplaced) {
  std::string text, title;
  ask([&] { return app().showmessage(5, "Anna", "%1"); },
      [&](int) {
        text = app().getcaptionraw(app().msgdialog, app().msgtext);
        title = app().getcaptionraw(app().msgdialog, 1);
        app().closedialog(app().msgdialog);
      });
  EXPECT_EQ(text, "Anna gegen %1, %1");
  EXPECT_EQ(title, "Anna?");
  EXPECT_EQ(fillplaceholders("%2 %1 %3 %4 %2", std::array<std::string, 4>{"a", "b", "c", "d"}.data(), 4), "b a c d %2");
}

TEST_F(MessageBox, ABoxThatEndsWithoutAButtonAnswers0) {
  const auto yes = [&](int) { click(app().msgleft); };
  ASSERT_EQ(ask([&] { return app().showmessage(5); }, yes), 6);
  // Closed by other code: not the earlier Yes.
  EXPECT_EQ(ask([&] { return app().showmessage(5); }, [&](int) { app().closedialog(app().msgdialog); }), 0);
  ASSERT_EQ(ask([&] { return app().showmessage(5); }, yes), 6);
  // Quitting ends the wait.
  EXPECT_EQ(ask([&] { return app().showmessage(5); }, [&](int) { app().requestquit(); }), 0);
  EXPECT_EQ(frames_, 1);
}

TEST_F(MessageBox, TabAndReturnAnswerLikeAClick) {
  EXPECT_EQ(ask([&] { return app().showmessage(5); },
                [&](int frame) {
                  if (frame == 1) key(vk_tab);
                  if (frame == 2) key(vk_return);
                }),
            6);
  EXPECT_EQ(ask([&] { return app().showmessage(5); },
                [&](int frame) {
                  if (frame == 1) key(vk_tab);  // Yes, then No
                  if (frame == 2) key(vk_tab);
                  if (frame == 3) key(vk_return);
                }),
            7);
}

TEST_F(MessageBox, WithoutTheMessageDialogTheSystemBoxStandsInAndNothingWaits) {
  app().msgdialog = 0;
  EXPECT_EQ(ask([&] { return app().messagebox("Text", "Titel", mb_yesno); }, [](int) {}), 0);
  EXPECT_EQ(frames_, 0);
}

TEST_F(MessageBox, TheBoxIsShapedByItsTypeKindAndLines) {
  // 150 characters: the rows are as long as the box holds them drawn, two rows (a count of
  // 64 characters a row gave three).
  const std::string longline(150, 'x');
  const struct {
    std::string text;
    int32_t type, kind;
    int h, y, buttons, texty;
  } cases[] = {
      {"Kurz", 0, 0, 180, 210, 115, 60},
      {"a\rb\rcd", 4, 0, 234, 183, 169, 60},
      {"a\rb\rc", 4, 0, 207, 197, 142, 60},  // a CR before the last two characters starts no line
      {longline, 4, 0, 207, 197, 142, 60},
      {"a\rbc", 1, 0, 177, 437, 124, 50},
      {"a\r", 0, 0, 180, 210, 115, 60},  // a CR at the end starts no line
      {"Kurz", 0, 100, 120, 480, 57, 15},
      {"a\rb\rcd", 0, 101, 174, 426, 111, 23},
      {"a\rb", 0, -77, 193, 407, 128, 60},
  };
  for (const auto& c : cases) {
    int h = 0, y = 0, buttons = 0, texty = 0;
    std::string title;
    ask([&] { return app().messagebox(c.text, "Titel", c.type, "", c.kind); },
        [&](int) {
          h = box().h;
          y = box().y;
          buttons = el(app().msgcentre).y;
          EXPECT_EQ(el(app().msgleft).y, buttons);
          EXPECT_EQ(el(app().msgright).y, buttons);
          texty = el(app().msgtext).y;
          title = app().getcaptionraw(app().msgdialog, 1);
          app().closedialog(app().msgdialog);
        });
    const std::string what = "type " + std::to_string(c.type) + " kind " + std::to_string(c.kind) + ": " + c.text;
    EXPECT_EQ(h, c.h) << what;
    EXPECT_EQ(y, c.y) << what;
    EXPECT_EQ(buttons, c.buttons) << what;
    EXPECT_EQ(texty, c.texty) << what;
    EXPECT_EQ(title, c.kind >= 100 ? "" : "Titel") << what;
  }
  EXPECT_EQ(box().refx, 100);
  EXPECT_EQ(box().refw, 600);
}

// A result box whose rows the text line breaks by its count of characters (a seat's score
// line of a meld game) is as tall as the same rows with their breaks typed in: the last row
// stays above the buttons.
TEST_F(MessageBox, AResultBoxGrowsWithTheRowsItsTextLineBreaks) {
  int32_t wrapwidth = 0;
  const auto shape = [&](const std::string& text) {
    int h = 0, buttons = 0;
    ask([&] { return app().messagebox(text, "Titel", 0, "", -77); },
        [&](int) {
          h = box().h;
          buttons = el(app().msgcentre).y;
          wrapwidth = el(app().msgtext).wrapwidth;
          app().closedialog(app().msgdialog);
        });
    return std::pair{h, buttons};
  };
  const std::string row = "Team 1 (Sepp und Maria): 230 Punkte (Handkarten -5, Ausgelegt 135, Rote Dreien 100)";
  std::string rows;
  for (int seat = 0; seat < 4; ++seat) rows += (seat ? "\r" : "") + row;
  const std::pair<int, int> wrapped = shape(rows);
  const std::vector<std::string> parts = korvex::wraplines(row, wrapwidth, false);
  ASSERT_GE(parts.size(), 2u) << "the row is longer than the text line";
  std::string broken;
  for (int seat = 0; seat < 4; ++seat)
    for (const std::string& p : parts) broken += (broken.empty() ? "" : "\r") + p.substr(0, p.find_last_not_of(' ') + 1);
  EXPECT_EQ(wrapped, shape(broken)) << broken;
  EXPECT_GT(wrapped.first, shape("a\rb\rc\rd").first);
}

TEST_F(MessageBox, WrappingByWidthInsertsBreaksAndKeepsEveryCharacter) {
  // Every glyph of font 2 as wide as 50 hundredths of a cell.
  sys::ByteWriter w(ui::kWidthFileSize);
  for (size_t i = 0; i < 6 * 256; ++i) w.i16(2 * i, 50);
  writeuser("f.cwi", w.data());
  ui::buildfonts();
  ui::fonts().curfont = 1;
  const auto width = [](uint8_t ch) {
    ui::fonts().curfont = 2;
    return ui::textwidth(std::string(1, static_cast<char>(ch))) * 2 / 0.88;
  };
  const double limit = std::nearbyint(92 / app().widthfactor) - 5;
  std::string words;
  for (int i = 0; i < 30; ++i) words += "Wort" + std::to_string(i) + " ";
  words.pop_back();
  const std::string word(120, 'w');
  const struct {
    std::string text;
    char breakwas;  // what a break stands for: 0 nothing (inserted), else that character
  } cases[] = {{word, 0}, {words, ' '}, {"Erste@Zweite", '@'}};
  for (const auto& c : cases) {
    std::string shown;
    ui::fonts().curfont = 1;
    ask([&] { return app().messagebox(c.text, "", mb_ok, "", -78); },
        [&](int) {
          shown = app().getcaptionraw(app().msgdialog, app().msgtext);
          app().closedialog(app().msgdialog);
        });
    EXPECT_EQ(ui::fonts().curfont, 1) << "the font is restored";
    EXPECT_NE(shown.find('\r'), std::string::npos) << c.text;
    // Every line fits, and taking the breaks out gives the text back.
    std::string back, line;
    for (const char ch : shown + "\r") {
      if (ch != '\r') {
        line += ch;
        continue;
      }
      double sum = 0;
      for (const char l : line) sum += width(static_cast<uint8_t>(l));
      EXPECT_LE(sum, limit) << line;
      line.clear();
    }
    for (const char ch : shown) {
      if (ch != '\r')
        back += ch;
      else if (c.breakwas != 0)
        back += c.breakwas;
    }
    EXPECT_EQ(back, c.text);
  }
  ui::fonts().curfont = 2;
  int32_t lines = 0;
  const std::string wrapped = wraptext(word, limit, width, lines);
  EXPECT_EQ(wrapped.size(), word.size() + static_cast<size_t>(lines));
  EXPECT_GE(lines, 2);
}

TEST_F(MessageBox, TheErrorBoxGrowsWithItsTextAndDoesNotWait) {
  TKVXApplication& a = app();
  const std::string title = a.getcaptionraw(a.errordialog, 1);
  ask([&] {
        a.errorbox(std::string(94, 'e'), "");
        return 0;
      },
      [](int) {});
  EXPECT_EQ(frames_, 0);
  const TKVXDialog& d = a.dialog(a.errordialog);
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.h, 184);
  EXPECT_EQ(d.y, 208);
  EXPECT_EQ(d.element(a.errorok).y, 139);
  EXPECT_EQ(a.getcaptionraw(a.errordialog, 1), title);  // no title given: it stays
  EXPECT_EQ(a.getcaptionraw(a.errordialog, a.errortext), std::string(94, 'e'));
  // OK closes it.
  const int x = d.x + d.element(a.errorok).x + 10, y = d.y + d.element(a.errorok).y + 10;
  a.formmousedown(1, 0, x, y);
  a.formmouseup(1, 0, x, y);
  EXPECT_FALSE(d.visible);
  // A short text, with a title; an exception's message.
  a.showerror("kurz");
  EXPECT_EQ(d.h, 140);
  EXPECT_EQ(d.y, 230);
  a.exceptionbox(std::runtime_error("Datei fehlt"), "Laden");
  EXPECT_EQ(a.getcaptionraw(a.errordialog, 1), "Laden");
  EXPECT_EQ(a.getcaptionraw(a.errordialog, a.errortext), "Datei fehlt");
}

TEST_F(MessageBox, ATextDialogIsFittedToItsText) {
  TKVXApplication& a = app();
  const int32_t d = a.createdialog(10, 10, 300, 300, 1, "Ergebnis", 0, 0, "", 1.0f);
  const int32_t text = a.addelementdefault(et_textline, 0, 0, "");
  const int32_t button = a.addelement(et_label, 0, 0, "!Weiter", 120, 40, 0.0f, 1.0f);
  a.resultdialog = d;
  const struct {
    std::string text;
    int h, y, texty, buttony;
  } cases[] = {
      {"Kurz", 115, 484, 15, 57},
      {std::string(100, 'x'), 169, 430, 23, 111},  // 42 characters a line
      {"a\rb\rc\r", 196, 403, 23, 138},           // every CR counts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(a.fitmessagedialog(d, text, c.text, 1), 0);
    const TKVXDialog& dlg = a.dialog(d);
    EXPECT_EQ(dlg.x, 370);
    EXPECT_EQ(dlg.w, 420);
    EXPECT_EQ(dlg.h, c.h) << c.text;
    EXPECT_EQ(dlg.y, c.y) << c.text;
    EXPECT_EQ(dlg.element(text).y, c.texty) << c.text;
    EXPECT_EQ(dlg.element(text).x, 10);
    EXPECT_EQ(dlg.element(button).y, c.buttony) << c.text;
    EXPECT_EQ(dlg.element(button).x, 125);
    EXPECT_EQ(dlg.element(button).refx, 180);  // the result dialog's continue button
    EXPECT_FALSE(dlg.visible);
  }
  a.fitmessagedialog(d, text, "Offen", 0);
  EXPECT_TRUE(a.dialog(d).visible);
  EXPECT_EQ(a.getcaptionraw(d, text), "Offen");
}

}  // namespace
