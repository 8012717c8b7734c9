/*
 * Turns the bytes of a tutorial script into a list of steps, finds chapters in that list, and
 * decodes or expands the steps' texts. readscript takes fields from readfield in pairs, header
 * then text, and the label, card-code and substitution functions work on the result without
 * changing it. checkscript runs the same helpers over a script already read and collects its
 * findings instead of stopping at the first. The only changing state kept between calls is the
 * table of facts by game id, filled through registerfacts and read through facts.
 */
#include "core/tutorialscript.h"

#include <cctype>

namespace tutorial {

namespace {
TTutorialFacts g_facts[19];
}

void registerfacts(int gameid, const TTutorialFacts& f) {
  if (gameid >= 0 && gameid <= 18) g_facts[gameid] = f;
}

const TTutorialFacts& facts(int gameid) {
  // Ids outside 0..18 share this default object, so the returned reference outlives the call for
  // every argument.
  static const TTutorialFacts none;
  return gameid >= 0 && gameid <= 18 ? g_facts[gameid] : none;
}

const char* const kLabels[6] = {"Start", "I.", "II.", "III.", "IV.", "V."};

namespace {

bool isdigit09(char c) { return c >= '0' && c <= '9'; }

// One field from `pos` up to the next '#' (or the end); `pos` ends after the '#'. False at
// the end of the input with nothing read.
bool readfield(const std::string& in, size_t& pos, std::string& field, bool& closed) {
  field.clear();
  closed = false;
  if (pos >= in.size()) return false;
  while (pos < in.size()) {
    const char c = in[pos++];
    if (c == '#') {
      closed = true;
      return true;
    }
    if (c == '|') continue;
    // The comment is skipped before its characters are compared with '#', so a '#' inside a
    // comment does not end the field.
    if (c == '/') {
      while (pos < in.size() && in[pos] != '\r' && in[pos] != '\n') ++pos;
      if (pos < in.size() && in[pos] == '\r') ++pos;
      continue;
    }
    field += c;
  }
  // Input that ends without '#' still yields a field; closed stays false, which lets readscript
  // tell a trailing blank from a bad header.
  return true;
}

// An index past the end is allowed, so the header "9" gives -1 for both parameters; a '0' gives -1
// as well.
int8_t param(const std::string& h, size_t i) {
  return i < h.size() && h[i] >= '1' && h[i] <= '9' ? int8_t(h[i] - '0') : int8_t(-1);
}

// The cast matters: isspace is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool blank(const std::string& s) {
  for (const char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool readscript(const std::string& bytes, TScript& out, std::string& error) {
  out.steps.clear();
  error.clear();
  size_t pos = 0;
  std::string header, text;
  bool closed = false;
  while (readfield(bytes, pos, header, closed)) {
    // Whatever precedes the first digit is skipped, so a line break left before a header does no
    // harm: "\n93" is read as kind 9, a = 3, b = -1.
    size_t d = 0;
    while (d < header.size() && !isdigit09(header[d])) ++d;
    if (d == header.size()) {
      // What trails the last step (line breaks, comments) is no step.
      if (!closed && blank(header)) break;
      error = "Schritt " + std::to_string(out.count()) + ": der Kopf nennt keine Art";
      out.steps.clear();
      return false;
    }
    // Tested before the step is appended, so exactly kMaxSteps steps pass and the next header is
    // refused.
    if (out.count() >= kMaxSteps) {
      error = "Das Skript hat mehr als " + std::to_string(kMaxSteps) + " Schritte";
      out.steps.clear();
      return false;
    }
    const std::string h = header.substr(d);
    TTutAbschnitt step;
    step.kind = uint8_t(h[0] - '0');
    step.a = param(h, 1);
    step.b = param(h, 2);
    // If the input ends right after the header, readfield has already cleared text, and the step
    // is stored with an empty text.
    readfield(bytes, pos, text, closed);
    step.text = text;
    out.steps.push_back(std::move(step));
  }
  return true;
}

int findlabel(const TScript& s, const std::string& label) {
  // The search starts at 1 because 0 means "none". The dot in a label keeps "I." from matching
  // "II.".
  for (int i = 1; i < s.count(); ++i)
    if (s.steps[size_t(i)].text.compare(0, label.size(), label) == 0) return i;
  return 0;
}

std::string labeltext(const TScript& s, const std::string& label) {
  const int i = findlabel(s, label);
  if (i == 0) return {};
  const std::string& t = s.steps[size_t(i)].text;
  const size_t p = t.find('%');
  if (p == std::string::npos) return t;
  std::string name = t.substr(0, p);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

int chaptercount(const TScript& s) {
  int n = 5;
  for (int c = 5; c >= 2; --c)
    if (findlabel(s, kLabels[c]) == 0) n = c - 1;
  return n;
}

bool cardcodes(const std::string& text, std::vector<TCardCode>& out) {
  out.clear();
  // "314" becomes suit 3, rank 14. On a bad group, out keeps the codes read before it.
  for (size_t i = 0; i + 3 <= text.size(); i += 3) {
    if (!isdigit09(text[i]) || !isdigit09(text[i + 1]) || !isdigit09(text[i + 2])) return false;
    out.push_back({text[i] - '0', (text[i + 1] - '0') * 10 + (text[i + 2] - '0')});
  }
  return true;
}

std::string substitute(const std::string& text, const TSubstitution& sub) {
  std::string out;
  const int chosen = sub.a == -1 ? sub.active : sub.a;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '%' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const char k = text[i + 1];
    if (k >= '1' && k <= '9') {
      out += sub.name ? sub.name(k - '0') : std::string();
    } else if (k == 'a') {
      out += sub.name ? sub.name(chosen) : std::string();
    } else if (k == 'b' || k == 'c' || k == 'd') {
      // Without a pronoun function, or for a seat outside 1..6, the pair stays in the text as
      // written.
      if (chosen >= 1 && chosen <= 6 && sub.pronoun) out += sub.pronoun(chosen, k);
      else out += text.substr(i, 2);
    } else if (k == 'n') {
      out += '\r';
      // This extra step skips one blank, and the one at the loop's end skips the 'n': "a%n b"
      // becomes "a\rb".
      if (i + 2 < text.size() && text[i + 2] == ' ') ++i;
    } else {
      out += text.substr(i, 2);
    }
    // Steps over the second character so it cannot start a new pair: "%%1" stays "%%1".
    ++i;
  }
  return out;
}

}  // namespace tutorial

namespace tutorial {

namespace {

// The steps whose text is a list of card codes.
bool holdscards(const TTutAbschnitt& st) {
  return (st.kind == 9 && st.a == 9) || (st.kind == 3 && (st.a == 3 || st.a == 5)) || (st.kind == 7 && st.a >= 1 && st.a <= 8);
}

}  // namespace

std::vector<std::string> checkscript(const TScript& s, const std::function<bool(int suit, int rank)>& isgamecard) {
  std::vector<std::string> out;
  if (findlabel(s, kLabels[1]) == 0 && findlabel(s, kLabels[0]) == 0) out.push_back("kein Kapitel \"I.\" und kein \"Start\"");
  std::vector<TCardCode> cards;
  for (int i = 0; i < s.count(); ++i) {
    const TTutAbschnitt& st = s.steps[size_t(i)];
    const std::string at = "Schritt " + std::to_string(i) + ": ";
    if (holdscards(st)) {
      // cardcodes ignores a tail of one or two characters, so the length is tested separately. An
      // empty text passes and yields no cards.
      if (!cardcodes(st.text, cards) || st.text.size() % 3 != 0) {
        out.push_back(at + "\"" + st.text + "\" sind keine Kartencodes");
        continue;
      }
      for (const TCardCode& c : cards)
        if (!isgamecard(c.suit, c.rank)) out.push_back(at + "die Karte " + std::to_string(c.suit * 100 + c.rank) + " gibt es im Spiel nicht");
    }
    if (st.kind == 1) {
      const std::string& t = st.text;
      // Two forms are accepted: 'a' with a seat digit, such as "a3", or a plain number of one to
      // seven digits. An empty text is neither and is reported.
      const bool seat = t.size() == 2 && t[0] == 'a' && t[1] >= '1' && t[1] <= '9';
      bool number = !t.empty() && t.size() <= 7;
      for (const char c : t) number = number && isdigit09(c);
      if (!seat && !number) out.push_back(at + "die Wartebedingung \"" + t + "\" nennt keinen Zustand");
    }
  }
  return out;
}

}  // namespace tutorial
