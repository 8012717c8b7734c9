#pragma once
// The main form: every dialog of the program, built once at start-up by Tglapp::diagcreate
// in a fixed order, with the numbers of the dialogs and of the elements the rest of the
// program addresses, and the start-up name tables of the games.
//
// The dialog numbers are part of the data format: the dialog-state files ("di_<n>.dco") and
// the rule presets address dialogs by number, so the order of creation never changes. The
// framework's own seven dialogs hold 1..7; the main form's follow from 8.
//
// The dialogs are built by family, each family in a file of its own:
//   shell/glapp_dialogs.cpp   the construction order, the name tables, the dialog copy
//   shell/glapp_menus.cpp     toolbar, top panel and the menus
//   shell/glapp_panels.cpp    the in-game panels and the overlay with its hot spots
//   shell/glapp_misc.cpp      help, save, load, result list, credits, last trick, message and
//                             the debug panels
//   shell/glapp_options.cpp   the option dialogs of the games and the display options
//   shell/glapp_net.cpp       the network dialogs
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/typen.h"
#include "net/netlobby.h"
#include "net/netroom.h"
#include "shell/mitspieler.h"
#include "tableview/picking.h"

namespace korvex {
class TKVXApplication;
}
namespace central {
class TCG;
enum class TOptionDialogGroup;
}

namespace Unit1 {

// Game ids 0..18 (18: none).
inline constexpr int kGames = 19;
inline constexpr size_t kNameLength = 50;
// The edition byte of the edition with every game (its main menu lists them all).
inline constexpr uint8_t kAllGames = 18;
// The application's title (window and main menu): the collection's in the edition of all
// games, else the edition's game ("Schafkopf").
inline const char* applicationtitle(uint8_t edition) { return edition == kAllGames ? "Kartenspiele" : "Schafkopf"; }
// A game's word in the start-up table of the games' names ("crazyeights" for Mau Mau), the
// word its file names and `--selfplay` use; "" past the games.
const char* startupword(int game);
// The element-sheet cell of the panels' close box (a cross on a round brass button).
inline constexpr int32_t kCloseCell = 39;

class Tglapp {
 public:
  explicit Tglapp(korvex::TKVXApplication& app);
  ~Tglapp();
  Tglapp(const Tglapp&) = delete;
  Tglapp& operator=(const Tglapp&) = delete;

  korvex::TKVXApplication& app;

  // The start-up name tables, indexed by game id: the display name (option dialog titles, game
  // buttons), the game word (tutorial, network, lobby) and the three-letter code (saved games,
  // rule presets). Entry 18 stays empty.
  std::array<std::string, kGames> gamenames;
  std::array<std::string, kGames> gamekeys;
  std::array<std::string, kGames> gamecodes;
  // The perspective field of the display options: 1 view from above, 2 side view.
  int32_t perspective = 0;
  // The people at the table in the option dialog (mitspieler.h): its elements and the voice
  // preview's last values.
  mitspieler::TElements playerelements;
  mitspieler::TPreview voicepreview;

  // Builds every dialog of the program in its fixed order (numbers 8..67), fills the name
  // tables and leaves the game menu of Schafkopf as the first screen. Runs once, on the
  // start-up event, after the text tables are loaded and before the dialog-state files are
  // read; a second call throws (it would append a second set of dialogs).
  void diagcreate();
  bool built() const { return built_; }
  // Room for the titles: the elements of every large titled dialog (7 and later) move down,
  // 18 units when the dialog lies below y 50, else 8. Runs once, at the end of diagcreate.
  void ziehrunter();

  // Picture textures of the table and the panels (-1: no picture). Loaded by diagcreate when
  // a GL window is open (loadsymboltextures); headless they stay -1.
  struct TSymbolTextures {
    std::array<int32_t, 5> seatstate{-1, -1, -1, -1, -1};  // sits out, to move, draw, two unused
    std::array<int32_t, 2> chips{-1, -1};                   // "r1.jpg", "r2.jpg"
    std::array<int32_t, 3> symbols{-1, -1, -1};             // "f110.jpg" .. "f112.jpg"
    std::array<int32_t, 38> announcements{};                // the games' status badges
    std::array<int32_t, 3> logos{-1, -1, -1};               // "logo1.jpg", "logo2.jpg", "logo3.bmp"
    int32_t back = -1;                                      // the card back
    std::array<int32_t, 3> optionpics{-1, -1, -1};          // tables, rooms, card backs
    int32_t chipsheet = -1;
    TSymbolTextures() { announcements.fill(-1); }
  } textures;
  // The card-symbol textures of the card textures (kbladen), as far as they are loaded; the
  // overlay's game-type pictures take them when the dialogs are built.
  std::array<int32_t, 4> cardsymbols{-1, -1, -1, -1};
  // The texture of a loaded picture of the picture folder by file name, -1 when none.
  int32_t picture(const std::string& file) const;
  // The files of the games' status badges (announcements, contracts, the direction of play,
  // knocks and passes), in the order of textures.announcements.
  static const std::vector<std::string>& announcementfiles();

  // --- life cycle, events and frames (shell/glapp_form.cpp, shell/glapp_frame.cpp) --------
  // The creation step: the framework's switches, the game core's long-lived objects and
  // links (corewiring::createobjects), the close query and the application hook.
  void FormCreate();
  // The application hook: X >= 1 element Y of dialog X activated, X < 0 an event code.
  void FormMouseWheelDown(int x, int y);
  // A turn of the mouse wheel over an element (the framework scrolls lists itself): never an
  // element activation and never a table click.
  void wheel(int delta);
  // The close query and its question in a network game.
  bool ccapp();
  bool wirklichbeenden();
  // One frame: the table dialogs, finished motions, the controller step, the card animation
  // and the drawing. `nested` for frames drawn inside a modal wait.
  // The toolbar's rows down the right edge: the help, chat, name and last-trick buttons, in
  // a window below the window's own buttons; `lasttrickrow`: the game has a last-trick button.
  void placetoolbar(bool lasttrickrow);
  void main(bool nested);
  // The developer's info text of a trick game: "KI-LOG:" over the computer players' newest
  // log lines (at most five, none added once the text is past 768 characters).
  static std::string ailogtext(const central::TCG& game);
  // While the last trick shows over the action menu (also while it fades), the last-trick
  // panel is the current dialog and takes the keyboard.
  void lasttricktakeskeys();
  // A click on the table that no dialog took.
  void tableclick();
  // --- table input (shell/glapp_input.cpp) ---------------------------------------------------
  // Once a frame: whether the table may be picked, the pick under the pointer, unplayable
  // hand cards dropped, the keyboard's hot spots over hand, talon and table cards. Returns
  // the pick the player points at now (also kept as the hover of the lift).
  glu::TPick performSelTests();
  // Lifts the card under the pointer a little and lowers the one lifted before (hand cards,
  // the top cards of the piles the player may take from, single table cards).
  void checkupdownmoves(bool nested);
  // Hovering a button of the in-game action menu previews its game type in the sorted hand.
  void mouseover(int32_t dialog, int32_t element);
  void mouseout(int32_t dialog, int32_t element);
  // The key of the pointer's two-pixel square of the window (never 0). The game object keeps
  // the key of the pointer (hover) and of the last pick that holds (lasthover; 0 none).
  static int32_t pointerkey(int x, int y);
  // A pick that held is gone (the hand was laid out anew, the turn came back) and the human
  // may pick now: the next frame picks, whatever its rate and rest.
  bool pickdue() const;
  // The hand card the game lifted with the pointed one (hook handpointed), 0 none.
  int32_t liftedpartner = 0;
  int32_t liftedholder = 0;  // the hand of the lifted card (another seat's when drawn from)
  // The settings block of the user folder (the highscores).
  void loadsettz();
  void savesettz();

  // --- highscore screen and saved games (shell/glapp_saves.cpp) ---------------------------
  // Fills the highscore screen with list t (1..3) of the game chosen in the menu.
  void buildhighscore(int t);
  // The player's name from a text field (100 characters): empty or one blank becomes
  // "Spieler 1", a leading blank goes; the field shows the result with its caret behind it.
  void setPlayerName(int32_t dialog, int32_t element);
  // The load and save lists: the saves of the running game's code. keep false also opens the
  // dialog; then the buttons are refreshed (slrefresh).
  void showladen(bool keep);
  void showspeichern(bool keep);
  void fillloadlist();
  void fillsavelist();
  void slrefresh();
  // A save of that name exists (its main file); false for a name that is no valid save name.
  bool candeletegame(const std::string& name);
  // Deletes every existing file of the save: true only when at least one was deleted and none
  // is left.
  bool deletegame(const std::string& name);
  // The developer's rotating test save; answers the main file it wrote (and, with announce,
  // names it in a message).
  std::string dotestsave(bool announce);
  // A game may be saved now: a game runs on this machine alone (not a network game, not the
  // tutorial). The in-game menu's "Speichern" follows it.
  bool cansave() const;
  // The menus' save, load and highscore elements; true when the activation was one of them.
  bool savesclick(int32_t dialog, int32_t element);
  // "OK" of the save dialog: the typed name checked, then saved (the dialog closes once the
  // game was written); "OK" of the load dialog.
  void savetyped();
  bool loadchosen(const std::string& name);
  std::string chosenload();
  // The hidden start-up panel shown while the window is prepared (one more dot per step).
  struct TStartPanel {
    std::string caption = "Initializing";
    bool visible = false;
    int32_t left = 0, top = 0, width = 0, height = 0;
  } panini;
  bool questionopen = false;      // the quit question is on the screen
  bool closeconfirmed = false;    // the close query allowed the end
  float layoutaspect = 0.0f;      // the aspect ratio the table was last laid out for
  // The screen mode of the previous frame (255 before the first): the title screen starts
  // its cards anew at start-up and whenever the program returns to the main menu.
  uint8_t lastscreenmode = 255;
  // The name-plate switch of the toolbar's name button: every seat's name stays on the table.
  uint8_t nameswitch = 0;
  uint64_t lastactivation = 0;    // tick of the previous element activation
  // What the main form asks of units that come later; a link not set does nothing.
  struct TFormLinks {
    std::function<glu::TPick()> performseltests;  // the table picking under the pointer
    std::function<void(bool nested)> checkupdownmoves;  // the hover lift
    std::function<void()> netperframe;       // the network object's frame work
    std::function<void(int mode, bool bench)> drawframe;  // the table's frame
    std::function<void()> drawflyingcards;   // the title screen
    std::function<void()> forgetpick;        // the next frame picks the table again
    std::function<void(const std::string& text)> message;  // a plain message (the framework's box)
    // The table environment of the display options (tables, rooms, card backs) loaded.
    std::function<void(int reload, int fromstart)> loadenv;
    // A network game: the next game of the match once every program is ready.
    std::function<void()> netcontinue;
    std::function<void()> initflyingcards;   // its cards thrown anew
  } formlinks;
  // Codes of the early start-up (the first-run test's window steps).
  static constexpr int kEarlyStep = -17, kEarlyOver = -18;

  // --- what the dialogs' elements do (shell/glapp_events.cpp) ------------------------------
  // Element `y` of dialog `x` activated: the first dialog that matches takes it. False when
  // no dialog did (the game menu while a game runs, the result list while it is not the
  // current dialog).
  bool dialogevent(int32_t x, int32_t y);
  // The main menu's buttons of the games not in this build stay disabled, whatever the
  // dialog states of an earlier run say (after loaddialogs).
  void keepunbuiltoff();
  // The element that leads back out of dialog `d`: its "Zurück" (on the computer-player page
  // of an option dialog that leads to the general page), the main menu's "Ende", the result
  // list's button while it reads "Zurück"; 0 when the dialog has none.
  int32_t wayback(int32_t d) const;
  // Escape: the current dialog's way back is taken as if it were clicked. False when the
  // current dialog has none, or it is hidden or disabled.
  bool goback();
  // "Einzelspiel": the option dialog of the chosen game on its first page, for a local game.
  void CallEinzelspielDialog();
  // A new single game of the current game (the tutorial): kind 1 or 3; nothing while a game
  // runs unless `force`.
  void start_neuesspiel(int kind, bool force);
  // The base games' entries of the name tables back; a running variant gets its id again.
  void resetGameNames();
  // Fills a game's name, word and code from the start-up table.
  void resetnames(int game);
  // The seat-name switch of the toolbar (0 or 1): seat names always drawn.
  int32_t seatnames = 0;
  // --- display options, table environment and card textures (shell/glapp_env.cpp) --------
  // Copies the display options into envparam(), derives the speeds and delays, and loads the
  // card textures when the card-face style changed and the table environment when the table
  // or room changed; `reload` loads both anew (start-up, a new graphics mode). A bad or
  // missing "param.txt" is logged and the rest still loads.
  void loadenv(bool reload, bool names);
  // The card size of the display options as the card scale of the game state.
  void setksize();
  // A change in the display-options dialog (element activated): size, back, dimming,
  // perspective; a new card-face style, table or room loads what it needs.
  void anzactualize(int32_t element);
  // German-suited cards are shown.
  bool kartende() const;
  // Cuts the sheets of the card-face style in memory (kbladen) and loads the faces, the plain
  // face and the backs (lkb); qjladen does nothing.
  void kbladen();
  void lkb(bool unused);
  void qjladen() {}
  // The chip sets: the active one chosen (and loaded at its first use), or both loaded.
  void pk_loadchips(bool centmode);
  void pk_loadchips2();
  struct TChipTextures {
    int32_t large = 0, small = 0, third = 0;  // the active pictures
    int32_t cents = 0, centk = 0;             // "_echips.jpg", "_echipk.jpg"
    int32_t chips = 0, chips_ = 0, chipk = 0; // "chips.jpg", "chips_.jpg", "chipk.jpg"
    int32_t marker = 0, markerk = 0;          // "chips2.jpg", "chipk2.jpg", with the chips
    bool centloaded = false, standardloaded = false;
  } chiptextures;
  // How often the card textures and the environment pictures were loaded.
  struct TEnvLoads {
    int cards = 0, environment = 0;
  } envloads;
  // The picture root ("<data>/bilder/" unless set) and the picture folder of the texture
  // detail in it ("<root><d>/").
  std::string pictureroot;
  std::string pictures() const;
  std::string picturefolder() const;
  // --- the rules copy of network Doppelkopf (shell/glapp_rulescopy.cpp) ---------------------
  // The rules copy's work by action: 0 the presets at start-up, 1 the game room prepared, 3
  // and 4 its rules or "Extra" page opened, 5 the lobby server's initial values, 12 and 13
  // a page laid out again after the rules came in, 100 + element its "Zurück" and reset
  // buttons; anything else nothing.
  void doko_neuRegelCheck(int action);
  // Makes the rules copy (dialog 67) of the game whose record has one.
  void makerulescopy();
  // The rule-preset number 1..4 of a network game, alike on every program.
  int doko_neuRegelRnd() const;
  // An element of the rules copy activated.
  void rulescopyevent(int32_t element);
  // The game whose option dialog the rules copy copies (-1 while there is none).
  int rulescopygame = -1;
  // The lobby server's option codes of the game ("i105001" initial value 1 for element 5,
  // "f106002" forced value 2 for element 6, "b107" element 7 locked); empty without a lobby.
  std::string serveroptions;
  // The game room's "Regeln" and "Extra" buttons, and the label of each rule row 4..9 (the
  // row: the label, a selector and its three children); 0 while the room has none.
  int32_t i_netregeln = 0, i_netextra = 0;
  std::array<int32_t, 10> i_netregelzeile{};

  // --- the game room and the dialogs that lead to it (shell/glapp_netroom.cpp) ------------
  // The room's model: what its elements show; the elements follow it once a frame.
  NetGameInterface::TNetRoom netroom;
  // The game room's elements: start and "Abbruch", the rule selectors 1..9, per seat 1..8
  // the kind and strength selectors, the name label and the kick button, the chat list, the
  // chat line and its button, the name field, "Bereit zum Start", "IP" and the countdown's
  // line.
  int32_t i_netabbruch = 0, i_netstart = 0, i_chatlist = 0, i_chatline = 0, i_chatsend = 0, i_netname = 0;
  int32_t i_netbereit = 0, i_netip = 0, i_netinfo = 0, i_netvoice = 0;
  std::array<int32_t, 10> i_regel{};
  std::array<int32_t, 9> i_seattype{}, i_seatlevel{}, i_seatname{}, i_removeplayer{};
  // The join dialog's address field, its "Verbinden" and its status line; the host dialog's
  // game name and its "OK"; the chat line of a running game and its "Senden".
  int32_t i_hostip = 0, i_verbinden = 0, i_joinstatus = 0, i_einlname = 0, i_einlok = 0, i_einlzurueck = 0;
  int32_t i_einlvoice = 0;  // the host dialog's voice selector, copied into the room's
  int32_t i_chatpanelline = 0, i_chatpanelsend = 0, i_chatpanelclose = 0;
  // The list of games found on the local network ("GameLB"), its "!Teilnehmen" and
  // "!Abbruch"; the addresses of its rows; a search runs (the window keeps running inside it)
  // or was cancelled by the join dialog's back button; the last click on a row (double click).
  int32_t i_gamelist = 0, i_gamejoin = 0, i_gamecancel = 0;
  std::vector<std::string> gameaddresses;
  bool netsearching = false, netsearchcancel = false;
  int32_t lastgamerow = 0;
  uint64_t lastgameclick = 0;
  // "Verbinden" with an empty address: searches the local network, then shows the games
  // found or network message 103.
  void searchnetgames();
  // An element of the list of games found; true when it was one.
  bool netgamelistevent(int32_t y);
  // "Netzwerkspiel" of the new-game menu works for the chosen game (its record has rule rows).
  bool networkpossible() const;
  // The game port of the settings ("netport"), where a host listens and a game is joined.
  int netgameport() const;
  // The own name for a network game: the room's name field, at first the game's options'.
  std::string ownnetname();
  // Opens the host dialog with the game's name from the player's name.
  void openhostdialog();
  // "OK" of the host dialog: hosts the chosen game and opens the room. "Verbinden": joins the
  // address typed ("host" or "host:port"), or searches when it is empty.
  void hostgame();
  void joingame();
  // An element of the network menu, the host and join dialogs, the room or the chat line.
  bool netdialogevent(int32_t x, int32_t y);
  // A network event as the window takes it (1 accepted, 2 rebuild, 3 connection ended, ...).
  void netevent(int code, const std::string& text);
  // Enter in the room's chat line or in the chat line of a running game: the line is sent.
  // False when neither has the typing.
  bool netchatenter();
  // The chat line of a running network game: shown with the typing in its text field, and
  // closed again.
  void openchatline();
  void closechatline();
  // Once a frame: the room's model into its elements, new chat lines, the countdown.
  void netroomframe();
  // The model's rule rows, seats, chat and buttons into the room's elements.
  void shownetroom();
  // The player's changes of the room's selectors, name and ready mark into the model.
  void readnetroom();

  // --- internet play through the lobby (shell/glapp_lobby.cpp) ----------------------------
  // The lobby session of internet play, made by the first "Internetspiel" (it drives the
  // lobby client of corewiring and is dropped before it).
  std::unique_ptr<HTTPServer::TLobbySession> lobby;
  // The progress panel's text; the lobby dialog's "Zurück", header, list and three buttons.
  int32_t i_lobbyinfo = 0, i_lobbyback = 0, i_lobbytext = 0, i_lobbylist = 0;
  std::array<int32_t, 3> i_lobbybutton{};
  // The host dialog's two labels above the name, and its private room: the check box, the
  // password's label and field, and the "?" that explains it.
  int32_t i_einllabel = 0, i_einltext = 0, i_einlprivat = 0, i_einlpwlabel = 0, i_einlpasswort = 0, i_einlfrage = 0;
  // The host dialog shows the lobby's welcome; a lobby step the player started runs (its
  // waits run frames of the window); the list's selection last shown; the last click on a
  // row (double click).
  bool lobbywelcome = false, lobbybusy = false;
  int lobbyshownsel = -2;
  // The lobby dialog stood open in the last frame that showed the session.
  bool lobbylistshown = false;
  int32_t lobbylastrow = 0;
  uint64_t lobbylastclick = 0;
  // "Internetspiel" works for the chosen game (network rules and a lobby client).
  bool internetpossible() const;
  // "Internetspiel": the lobby session connects (the server list, the first usable server)
  // and, when one answers, its welcome shows in the host dialog.
  void startinternet();
  // An element of the welcome, the host dialog's "?" or the lobby dialog; true when it was one.
  bool lobbyevent(int32_t x, int32_t y);
  // Once a frame: the session's view into the dialogs, its background refresh, and the
  // room's games again once a game offered or joined there has ended before its start.
  void lobbyframe();
  // The session goes (before the lobby client it drives).
  void droplobby();

  // --- a running network game (shell/glapp_netgame.cpp) ------------------------------------
  // A session begins: the window's frames while the programs wait at a game's start, the
  // result list's way on.
  void wirenetgame(NetzInterface::TNetz& net);
  // The result message's "Weiter": the result list opens (the turn timer counts for it).
  void netmessagecontinue();
  // The result list's "Weiter": this program is ready for the next game.
  void netresultcontinue();
  // A turn warning mark (event 26): dialogs close at the end of the time, the continue
  // button is pressed when it is up and shows the time left between games.
  void netwarning(int mark);
  // The host is gone and no program takes over (event 7): the network game is left for the
  // main menu.
  void nethostgone();
  // The info text shown after the frame rate, renewed every twentieth frame: a network game's
  // connection status (with a substitute host's "Warten... n)"), else a trick game's computer
  // log; nothing to change otherwise.
  std::optional<std::string> frameinfotext() const;
  // The connection broke off in a running network game (event 14): the match ends here with
  // a message and the result list, whose "Ende" leads back to the menus.
  void netconnectionlost();
  // The result list's continue button was pressed and the next game has not begun.
  bool netcontinuepressed = false;

  // --- texts of the card-face style (shell/glapp_terms.cpp) -------------------------------
  std::string filtertext(const std::string& text) const;
  void bildrebuild();

  // --- dialog numbers ---------------------------------------------------------------------
  int32_t di_firstpanel = 0, di_toppanel = 0;
  int32_t di_optionen0 = 0, di_fpspanel = 0, di_ipanel = 0, di_helppanel = 0, di_gamemenu = 0;
  int32_t di_highscore = 0, di_hilfe = 0, di_farbsortiermenu_skat = 0, di_kontra = 0, di_bockramsch = 0;
  int32_t di_umgeld = 0, di_anzeige = 0, di_optionsmenu = 0, di_spielmenu = 0, di_hauptmenu = 0;
  int32_t di_farbpanel = 0, di_ingamedialog = 0, di_textpanel = 0, di_buttonpanel = 0, di_infopanel = 0;
  int32_t di_speichern = 0, di_laden = 0, di_spielliste = 0, di_neuesspiel = 0, di_netzwerkspiel = 0;
  int32_t di_netzmenu = 0, di_teilnehmen = 0, di_chatpanel = 0, di_message = 0, di_netzspiele = 0;
  int32_t di_internetinfo = 0, di_internetspiel = 0, di_einleiten = 0, di_credits = 0, di_pokerpanel = 0;
  int32_t di_sortiermenu_romme = 0, di_clusterpanel = 0, di_extras = 0, di_tutorialpanel = 0;
  int32_t di_tutorial = 0, di_letzterstich = 0, di_spieloptionen_dk2 = 0;
  std::array<int32_t, 18> di_spieloptionen{};  // by game id

  // --- display options (built with the option dialogs; 0 while they are not there) ---------
  int32_t i_cardfacelabel = 0, i_cardface1 = 0, i_cardface2 = 0, i_perspective = 0;
  int32_t i_table = 0, i_back = 0, i_fade = 0, i_cardsize = 0, i_speed = 0, i_showtime = 0, i_dealmode = 0;
  int32_t i_direction = 0, i_speech = 0, i_hints = 0, i_room = 0, i_comments = 0;

  // --- game option dialogs: per-game element tables, by game id (0: none) -----------------
  std::array<int32_t, kGames> i_rundenlabel{}, i_runden{}, i_punktelabel{}, i_punkte{};
  std::array<int32_t, kGames> i_standardregeln{}, i_standardregeln2{};
  std::array<int32_t, kGames> i_name{}, i_schwierigkeit{}, i_spielerzahl{}, i_geschlecht{};
  std::array<int32_t, kGames> i_zurueck{}, i_allgemein{}, i_regeln{}, i_extra{}, i_tabs{};
  // Turns the flat option dialog of a game into a tabbed one: a tab control that owns every
  // option, the general page (name and match length) and the rules page, with the page
  // buttons and "Zurück" outside it. Runs while `dialog` is selected, after its last option.
  int32_t maketabcon(int32_t dialog);
  // The player's name before he types one: the account's name, else "Spieler" (the name
  // fields' length). A name field still holding the placeholder "Name" of earlier versions'
  // stored dialogs gets it too (after the dialog states are loaded).
  std::string startname() const;
  void fillplaceholdernames();
  static constexpr size_t kNameFieldLength = 24;
  // The match-length selectors of a game's option dialog (0: none).
  int32_t getRundenElem(int game) const;
  int32_t getPunkteElem(int game) const;
  // The game whose option dialog is `dialog` (18: none).
  int getga(int32_t dialog) const;

  // --- toolbar, top panel and menus -------------------------------------------------------
  int32_t i_menubtn = 0, i_helpbtn = 0, i_lasttrickbtn = 0, i_chatbtn = 0, i_namebtn = 0;
  int32_t i_statuslabel = 0;  // the top panel's status line
  // The first start's note in the status line (50 characters): where the player changes his
  // name. It stands on the menus until the first game starts.
  std::string namenote;
  void shownamenote();
  std::array<int32_t, kGames> i_spielbutton{};
  // The main-menu buttons of each game from i_spielbutton on (a game may offer several).
  std::array<int32_t, kGames> spielentries{};
  int32_t i_hm_label = 0, i_hm_ende = 0, i_hm_titlepic = 0;
  int32_t i_gm_neuesspiel = 0, i_gm_laden = 0, i_gm_optionen = 0, i_gm_extras = 0;
  int32_t i_gm_heading = 0, i_gm_subheading = 0;
  int32_t i_om_grafik = 0, i_om_sound = 0, i_om_anzeige = 0;
  int32_t i_sm_beenden = 0, i_sm_speichern = 0, i_sm_einstellungen = 0, i_sm_hilfe = 0, i_sm_spielliste = 0;
  int32_t i_sm_heading = 0, i_sm_subheading = 0;
  int32_t i_ns_einzelspiel = 0, i_ns_turnier = 0, i_ns_netzwerk = 0, i_ns_internet = 0;
  int32_t i_ex_tutorial = 0, i_ex_hilfe = 0, i_ex_bestenliste = 0, i_ex_credits = 0;
  std::array<int32_t, 5> i_tut_chapter{};
  int32_t i_nm_einleiten = 0, i_nm_teilnehmen = 0;

  // --- in-game panels ----------------------------------------------------------------------
  int32_t i_fpslabel = 0;
  std::array<int32_t, 9> i_chipbutton{};     // [1..8] the value buttons of the overlay
  std::array<int32_t, 3> i_markerbutton{};   // [1..2]
  std::array<int32_t, 6> i_cardsymbol{};     // [1..5]
  std::array<int32_t, 4> i_gamesymbol{};     // [1..3]
  std::array<int32_t, 11> i_seatpic1{}, i_seatpic2{}, i_seatlabel{};  // seat index 0..10
  std::array<int32_t, 56> i_handspot{};      // [1..55]
  std::array<int32_t, 7> i_handspot2{};      // [1..6]
  int32_t i_sparespot = 0, i_separator = 0, i_glyphlabel = 0, i_scoreline = 0;
  int32_t i_helptext = 0, i_helpclose = 0;
  std::array<int32_t, 4> i_farbe{};          // suit panel: clubs, spades, hearts, diamonds
  std::array<int32_t, 35> i_ingame{};        // [1..34] the action menu's elements
  int32_t i_information = 0, i_continue = 0, i_pot = 0, i_stake = 0;
  std::array<int32_t, 7> i_skatsort{};       // [1..6]
  int32_t i_rommesortsuit = 0, i_rommesortrank = 0;

  // --- help, save, load, result list, credits, last trick, message, debug ---------------------
  int16_t i_hilfethemen = 0, i_suchen = 0;   // "Suchen" is then the number of "Suchbegriff:"
  int32_t i_contentlist = 0, i_searchterm = 0, i_searchstart = 0, i_newsearch = 0, i_searchlist = 0;
  int32_t i_helptabs1 = 0, i_helptabs2 = 0, i_helptext1 = 0, i_helptext2 = 0;
  int32_t i_savelist = 0, i_savename = 0, i_saveok = 0, i_savedelete = 0;
  int32_t i_loadlist = 0, i_loadok = 0, i_loaddelete = 0;
  int32_t i_resultweiter = 0, i_resultlist = 0, i_resulttotals = 0, i_resultline = 0, i_extraline = 0;
  int32_t i_credits = 0;
  std::array<int32_t, 3> i_logo{};           // logo3, logo1, logo2 buttons
  int32_t i_lasttrickclose = 0;
  int32_t i_messagetext = 0, i_messageweiter = 0;
  int32_t i_sbstring = 0;
  std::array<int32_t, 10> i_cluster{};       // [1..9]

  // --- keys, typed words and the help screens (shell/glapp_keys.cpp, shell/glapp_help.cpp) -
  // The key hook (-8): chat line, Escape, the typed words, F1 and the developer keys. Marks
  // the key as consumed (app.keyhandled) where it used it.
  void keydown(int key);
  // The last typed characters, at most kTypedLength; the newest at the end.
  static constexpr size_t kTypedLength = 33;
  std::string typedwords;
  // Developer mode: the developer keys and panels act only while it is on. It is set from the
  // settings value "developer" or the command-line switch "--developer" at the form's
  // creation; of the typed words only "SPLIV" switches it, and only in a program that has been
  // in developer mode (developerwords).
  bool developermode() const;
  // The program has been in developer mode: the typed words stay with it after "SPLIV" has
  // switched the mode off, so that the same word switches it on again.
  bool developerwords = false;
  static bool developerrequested(const std::vector<std::string>& params, const std::string& setting);
  // Appends the character of a key to the typed words and acts on a developer word.
  void typedword(int key);
  // "SPLIV": the autoplay turned with Shift+Q, and developer mode switched (off when it was
  // on), the environment read again for the mode.
  void switchautoplay();
  // With the autoplay on in a program that runs in developer mode, the result screens of a
  // finished game go on by themselves (the message, a message box, the result list).
  void autoplayresults();
  // The situation hint of the current question in the hint panel, which grows with the text.
  void showinnerhelp();
  // The hint panel sized for its text `t`, wrapped at `wrap` (0: its own wrap width), and at
  // its own place, at the top in the middle.
  void sizehint(const std::string& t, int wrap = 0);
  // The hint panel with text `t`, sized and at its own place: when there it would cover the
  // hand across the table or the open trick, it moves (wrapped narrower when no place is
  // free at its width) to the place that covers least of the hand across, the trick and
  // where the cards flying to it will lie, the other hands, the toolbar and the open
  // last-trick panel; the trick it covers only where every place would.
  void keephintclear(const std::string& t);
  // Each frame: a shown hint finds its place again when the trick, the hands or its text have
  // changed since it was placed.
  void followhint();
  // The last-trick panel opens over the table (true) or closes (false): a hint shown goes
  // under it and comes back with the current question's text when it closes.
  void hintunderlasttrick(bool panelshown);
  // The hint panel's width for its wrapped lines as they are drawn, at least its least width.
  int hintwidth(const std::vector<std::string>& lines) const;
  // The question's hint goes (shown or waiting under the last-trick panel).
  void hidehint();
  // The help browser: a document page (topic given) or the current game's rules and manual.
  void buildhelp(const std::string& topic);
  // Writes a chapter into a text list of the help browser, word-wrapped, with the title row
  // ("^") first and the search term masked by "#" in each row's second string.
  void writehelptext(int32_t element, const std::string& title, const std::string& suffix, const std::string& body,
                     const std::string& term);
  // Opens the help browser on the current game's topic.
  void openhelp();
  // Clicks in the help browser, the hint panel, the help button and the help menu entries;
  // true when the click was one of them.
  bool helpclick(int32_t dialog, int32_t element);
  // The help containers draw into the help browser through these links.
  void wirehelp();
  // The developer panel's buttons (shown in developer mode only); true for one of them.
  bool debugclick(int32_t dialog, int32_t element);
  // The developer panel's card check: every card code 1..13 of each suit counted in the
  // talon and the seats' hands ("Summe soll: .., Summe ist: ..").
  static std::string cardcheck();
  // The developer panel's statistics text after "Info: ": the running game's own, or the
  // match's six counters.
  static std::string statisticstext();
  // The developer key that starts a new match of the running game at once, from wherever
  // the menus and panels stand.
  void restartgame();

 private:
  struct LobbyBusy;
  void wirelobby();
  void showlobby();
  void showlobbywelcome();
  void lobbywelcomeok();
  void lobbywelcomeback();
  void lobbyjoin(const std::string& address);
  // The lobby's chosen server is a relay server: the network object takes its address, game
  // port and the room for the games of this session (false, and no relay, otherwise).
  bool takerelay();
  // Joins the relay's game of the network object's session values.
  void joinrelay();
  // Families. Each makes its dialogs in the order of the table, from the current number on.
  void maketoolbar();
  void makefpspanel();
  void makeipanel();
  void makechipbuttons();
  void makehelppanel();
  void makemainmenus();  // game menu (12)
  void makehilfe();
  void makeskatsort();
  void makeskatextras();  // Kontra, Bock und Ramsch, Um Geld (16..18)
  void makeoptiondialog(int game);
  // The option dialogs of every game whose record places them in `group`, in their order.
  void makeoptiondialogs(central::TOptionDialogGroup group);
  void makeschafkopfoptions();
  void makeskatoptions();
  void makedoppelkopfoptions();
  void makeanzeige();
  // The display options' selectors of table, back, room and speed show their pictures.
  void showpreviews();
  void makeoptionsmenu();
  void makespielmenu();
  void makehauptmenu();
  // The main menu of the edition with every game: a grid of a button per game.
  void makegamegrid();
  // Enables the main menu's button of each game the player can start, disables the others.
  void enablegamebuttons();
  void makeingamepanels();  // suit panel, action menu, information line, continue panel
  void makeinfopanel();
  void makesaveload();
  void makespielliste();
  void makeneuesspiel();
  void makenetdialogs1();  // 40..43
  void makemessage();
  void makenetdialogs2();  // 45..48
  void makecredits();
  void makepokerpanel();
  void makerommesort();
  void makeclusterpanel();
  void makeextras();
  void maketutorialmenu();
  void makeletzterstich();
  void firstscreen();
  // The game room's rule rows and rules-copy buttons for the current game (action 1).
  void preparenetdialog();
  // Handlers of shell/glapp_events.cpp.
  void startmatch(int game);
  void optiondialogevent(int32_t x, int32_t y);
  void actionanswer(int32_t element);
  void toolbarevent(int32_t element);
  void openingamemenu();
  void spielmenuevent(int32_t element);
  void endgamefrommenu();
  bool resultlistevent(int32_t element);
  void backtomenus();
  // Takes the last game's cards off the table when the program goes back to its menus.
  void cleartable();
  void opencredits();
  void fillnametables();
  void loadsymboltextures();
  void linkdialogs();

  // A menu button in row r (y 60 + 50 r) of a kind-3 menu.
  int32_t menubutton(int row, const std::string& caption);
  // A menu button at a free place, passed as width x height.
  int32_t menubuttonat(int32_t x, int32_t y, int32_t width, int32_t height, const std::string& caption);
  // A large dialog with the menu picture and the larger title.
  int32_t largedialog(const std::string& title);

  bool built_ = false;
  bool loadtextures_ = false;
  bool netthrottleoff_ = false;  // netroomframe keeps the window's pace for a network session
  // Where the hint panel and its text and close button stand before a tall hint moves them.
  struct THintPlace {
    bool known = false;
    int16_t y = 0, texty = 0, closey = 0;
    int16_t x = 0, w = 0, closex = 0;
    int32_t wrap = 0;  // the text's wrap width
  } hintplace_;  // a GL window is there: diagcreate loads the pictures
  bool hintunderpanel_ = false;  // the hint went under the open last-trick panel
  // What the hint's place was chosen for: the cards of the open trick and those flying to it,
  // the cards of the hands, the places of the answer row's elements, the view's size and the
  // hint's text.
  struct THintSight {
    int trick = -1, flying = -1, hands = -1, width = 0, height = 0;
    // Where the answer row and each of its elements stand (x, y, width, height).
    std::vector<int> answers;
    std::string text;
    bool operator==(const THintSight&) const = default;
  } hintsight_;
  THintSight hintsight() const;
};

// The one main form while it exists (nullptr before and after).
extern Tglapp* glapp;

// The button slot (1..8) that element 1..29 of the action menu stands for; 0 for any other.
int actionslot(int element);

// Shows or hides an element together with its children (a selector's arrows and value text).
void showtree(korvex::TKVXApplication& app, int32_t dialog, int32_t element, uint8_t shown);

// Copies dialog `from` over dialog `to`: the same elements, each with string slots of its
// own holding copies of the strings, so that the two dialogs never share a list or a caption.
void copydialog(korvex::TKVXApplication& app, int32_t from, int32_t to);

// The rules copy (shell/glapp_rulescopy.cpp). The value of a lobby server's option code
// (net/netlobbycodes.h): kind 'i' (initial) or 'f' (forced) gives the option's one-digit
// value, -1 when the text has none; kind 'b' gives 1 when the option is locked, else 0.
int serveroption(const std::string& text, char kind, int option);
// The current game is the one whose rules the copy shows.
bool isdoppelkopf(const Tglapp& form);
// A server value into an element of the dialog by the element's kind: a check box is checked
// for 1, a selector takes the value, a text field its decimal text; others stay.
void applyservervalue(korvex::TKVXApplication& app, int32_t dialog, int value, int32_t element);
// In a network game, the server's codes into every element n of the rules copy (option
// n + 100): the initial value when asked, then the forced one; a locked element is hidden.
void applyserveroptions(Tglapp& form, bool initial);
// The rules copy laid out for page 2 or 3 (0: none): its elements moved up once, start and
// page buttons hidden, "Zurück" centred, the title at the top (named after the page when
// `title`); its tab control enabled only for the acting host.
void layoutrulescopy(Tglapp& form, int page, bool title);

// A text that came from another player (a name, a chat line) as it may reach a caption: no
// character below 32 (no inline picture or font code), a CR kept only when `keepcr`.
std::string cleanforeign(const std::string& text, bool keepcr);

// A test run stops the program hard before the named shut-down step (the environment value
// ROVI_KILL_IN_SHUTDOWN), to show that every file written before stays whole.
void shutdownkillpoint(const char* step);

// Lines a hint takes in a panel `width` characters wide: each paragraph ended by a CR counts
// 70 characters a line, the last paragraph width - 3.
int lineestimate(const std::string& text, int width);
// The hint panel's height for that many lines (77 for none, 410 from ten on).
int helppanelheight(int lines);
// The hint panel's height for `lines` drawn lines of text.
int hintfitheight(int lines);

// The table scene for the framework's resting frame: whether it moves by itself (the title
// screen, cards in flight or lifted, a stack gliding, the last trick fading, fast runs), and a
// fingerprint of what it shows (the stacks' cards and places, the pick, the game's state).
bool scenemoving(const korvex::TKVXApplication& app);
// The frames a second the title screen is drawn at while only its cards move.
inline constexpr int kTitleFrameRate = 30;
// The frames a second the scene asks for while it alone moves (0: the display's rate).
int scenerate(const korvex::TKVXApplication& app);
// The longest a resting frame waits before the frame's step runs again while a table waits
// for the local player and nothing else runs: the step then only looks for a second copy's
// raise notice (window messages and the music thread's notices wake it at once).
inline constexpr int kIdleStepMs = 1000;
// How long a resting frame may wait before the step must run again: kIdleStepMs while a game
// waits for the local player's answer and nothing goes on by itself; the framework's step
// (kRestStepMs) while the network or the lobby is at work, a computer seat is on turn, a move
// is queued, speech or a bubble runs, a card motion is watched, the tutorial or the autoplay
// runs, or a game's options dialog (its voice sample) is open.
int restwait(const korvex::TKVXApplication& app);
uint64_t sceneprint();

}  // namespace Unit1
