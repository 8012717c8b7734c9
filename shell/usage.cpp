// The list of command-line switches that "--help" prints.
#include "shell/usage.h"

#include "platform/sys/text.h"

namespace usage {

// Compares whole arguments, case included, at any position: "--help" after other switches still
// counts, while "--helpme" or "-H" does not. An empty list gives false.
bool asked(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    // The first match settles the answer, so later arguments are not looked at.
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

// The list is one literal joined from adjacent strings, so each line needs its own "\n" and the
// columns are aligned with spaces by hand. It is fixed text: a switch added or renamed elsewhere
// has to be entered here as well.
std::string text() {
  // Written here in the program's own code page like every other text; the terminal gets UTF-8.
  static const char* const lines =
      "Aufruf: schafkopf [SCHALTER]\n"
      "\n"
      "Ohne Schalter startet das Spiel im Fenster.\n"
      "\n"
      "  --edition 18              alle achtzehn Spiele (sonst nur Schafkopf)\n"
      "  --developer               Entwicklermodus\n"
      "  --selfplay SPIEL          Computer gegen Computer ohne Fenster, eine Zeile mit Prüfsumme;\n"
      "                            SPIEL: schafkopf doppelkopf skat crazyeights schwimmen rummy\n"
      "                            canasta schnapsen 66 poker blackjack 17und4 jass hearts\n"
      "                            ginrummy war gofish oldmaid\n"
      "      --games N             Anzahl der Spiele\n"
      "      --seed S              Startwert des Zufalls (gleicher Wert, gleiche Zeile)\n"
      "      --strength 1..3       Spielstärke aller Plätze, oder vier Werte: 3,1,3,1\n"
      "      --learn L             Poker: mit leerer Fallbasis erst L Spiele lernen lassen\n"
      "                            (ohne: die mitgelieferte Fallbasis, 0: leer)\n"
      "      --player random       Platz 1 klickt zufällig, wie ein Spieler klicken kann\n"
      "  --netplay host [ADRESSE]  Netzwerkspiel ohne Fenster anbieten\n"
      "  --netplay join ADRESSE    einem Netzwerkspiel ohne Fenster beitreten\n"
      "  --netplay search ADRESSE  einmal nach Netzwerkspielen suchen\n"
      "      --port P  --name N  --peers K  --seconds S  --game SPIEL  --rules ZIFFERN\n"
      "      --seats LISTE  --idle  --shorttimers  --udpport P  --searchport P\n"
      "      --scanhosts LISTE  --relay RAUM  --relaygame NR\n"
      "  --help, -h                diese Liste\n"
      "\n"
      "Eigene Dateien (Einstellungen registry.txt, Bestenliste hs.dat, gespeicherte Spiele):\n"
      "  ~/.local/share/ROVIVUD274 (alle Spiele: ROVIVUD273)\n";
  // The conversion builds a new string on each call and leaves the literal alone. An umlaut is one
  // byte in the code page and two in UTF-8, so the result can be longer than the source.
  return sys::cp1252_to_utf8(lines);
}

}  // namespace usage
