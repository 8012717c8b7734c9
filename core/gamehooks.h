#pragma once
// The games' records: one table, indexed by game id 0..18, through which the controller, the
// card legality questions, the menu, the panel, the voices, the card moves, the main window
// and the table view reach the rules and computer players of the running game. Every game
// unit fills its record in one registration function with one call of registergame (the
// main window calls those at start; tests register fakes). The core asks the record, a trait
// or whether a hook is there, and never compares game ids. A hook a game leaves empty is
// skipped, or answers as noted.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/envparam.h"
#include "core/netrules.h"
#include "core/optionpage.h"
#include "core/skat_1.h"
#include "core/typen.h"
#include "framework/kvxgamelook.h"

namespace icardai {
class TAbstractCardAIImpl;
}

namespace central {

struct TGameState;
struct TMove;
struct TGameResult;
struct TTableLook;

// The badges a game shows beside a seat's name plate after its main picture, in order: a
// texture, drawn over the picture before it instead of on the next place (overlay), with
// the small mark over it (mark). `count` is how many places the row takes beyond the main
// picture, by which the row is centred.
struct TPlateBadge {
  int32_t texture = -1;
  bool overlay = false;
  bool mark = false;
};
struct TPlateBadgeRow {
  int count = 0;
  std::vector<TPlateBadge> items;
};

// What kind of game it is: the questions the core asks about a game's family.
// The meld table's styles (TGameTraits::meldstyle).
inline constexpr int meldsnone = 0, meldsofrank = 1, meldsruns = 2;

struct TGameTraits {
  // Cards are played to a trick on the table stack, one a seat in turn.
  bool trickgame = false;
  // Melds are laid out onto the table stack's meld table (core/k12container.h).
  bool meldgame = false;
  // How the meld table lays out and extends melds: meldsnone, meldsofrank (one rank a meld,
  // the partners' melds shared, cards laid off by rank) or meldsruns (runs and sets, a joker
  // on a meld may be swapped).
  int meldstyle = 0;
  // The game labels its seats itself; the table shows no seat names.
  bool ownseatlabels = false;
  // Every seat's name plate stays shown, not only the one under the pointer.
  bool platesshown = false;
  // Played for chips and money: the result lists show cash, the ranking is by chips.
  bool chipgame = false;
  // Frames a headless self-play game may take before it counts as stalled (0: the
  // self-play's own limit). A game whose length has no bound by its rules (War without a
  // wars-to-win limit) gives room for its long tail.
  int32_t selfplayframes = 0;
  // The computer seats are played by the game's card-AI object (factory `cardai`) only.
  bool cardaiobjects = false;
  // A computer seat that no object plays makes the controller's random move.
  bool randomplayers = false;
  // The first game of a match waits half a second after the deal before the rules go on.
  bool dealpause = false;
  // A button move must name the button's place in the menu, and that button must carry the
  // id (moves from the network are checked so).
  bool buttonplace = false;
  // The selected cards are laid out of the hand onto the table (amove type 3): one after
  // another, or all at once onto the top of the target stack; wild cards (hook wildcard) go
  // first.
  bool laysout = false;
  bool laysoutatonce = false;
  bool wildfirst = false;
  // The in-game panel's row of action buttons: moved this far left of its place, and the
  // width of a single button (0: the width every row of that length has).
  int buttonrowlower = 0;
  int onebuttonwidth = 0;
  // The info line over the row (the question's note, a refused click's reason): moved this
  // far right and up from its place, where the local hand would lie under it.
  int inforight = 0, infoup = 0;
  // The row of answer buttons, the info line over it with it, moved this far up from its
  // place at the screen's foot: over a hand whose cards reach down to the foot.
  int answerup = 0;
  // The room the answer row leaves free at the screen's right end, where the game's own
  // buttons stand beside the hand (Skat's sort column), in the row's units.
  int answerrightroom = 0;
  // The room a hint moved below the hand across the table leaves between the hand and itself
  // (in the dialogs' units), where the far seats' name plates stand below their cards.
  int hintplateroom = 0;
  // The random move (gtool::randommove): a card whenever one may be played, tried from the
  // top of the hand (cardfirst); never a card by the toss of a coin while a menu is open
  // (nocardcoin); the card is drawn from another seat's hand (drawsfromseat); three cards are
  // passed while the passing question is open (passesthree).
  bool cardfirst = false;
  bool nocardcoin = false;
  bool drawsfromseat = false;
  bool passesthree = false;
  // A random move on a time-out while a card may be picked up first drops a card the player
  // is dragging (Skat's skat cards).
  bool timeoutdropsdrag = false;
  // Every seat but seat 1 is the human's: the human seat is the seat it picked (hook
  // choosesseat), else the last seat from 3 up that still holds cards, else seat 2.
  bool otherseatshuman = false;
  // The seats play from face-down piles: a card moved off one always lowers its count, as a
  // card from the talon does.
  bool playsfrompiles = false;
  // A new computer player gets one of two voices of its sex (women 1 and 2, men 4 and 5)
  // instead of one of three.
  bool twovoices = false;
  // The seats' comment memories of the sound container are cleared at every new deal.
  bool comments = false;
  // The speech bubbles stay when a game ends.
  bool keepsbubbles = false;
  // The hover spots of the hand are the seats' own, one a seat, not one a hand card.
  bool seathotspots = false;
  // Seen from the side, the seats' name plates are drawn a tenth larger.
  bool sidenamesscaled = false;
  // In a network game the random move takes a card from the offered pile while a pick is
  // allowed and no card may be played.
  bool netrandompick = false;
  // The number of seats the game is played with, and its largest (the card-AI object
  // prepares that many seat players).
  int minseats = 0;
  int maxseats = 0;
  // The rules and computer players are complete but the game's part of the window is not
  // yet: the self-play plays it (central::selfplayable), the main menu keeps its button
  // disabled (central::playable).
  bool windowpending = false;
  // The self-play plays matches of the game one after the other: a finished match starts a
  // new one, and seats 5 and 6 play at the strength of seats 1 and 2.
  bool selfplaymatches = false;

  // A variant that runs under another game's id with a flag in that game's block
  // (Sechsundsechzig under Schnapsen): the id it runs under, or -1. The player's name of a
  // variant that `ownname` marks is the one of the variant's own dialog.
  int variantof = -1;
  bool ownname = false;
  // The game deals the hands' buttons of a chip game played against the table (Poker).
  bool handbuttons = false;

  // The moves include chip moves, and a seat that dropped out of a network game folds by its
  // first button (Poker).
  bool chipmoves = false;
  // The game keeps its own copy of the stacks after a computer turn (Skat).
  bool ownstackcopy = false;
  // The computer player reads the stacks themselves, never the seat images: none are made
  // before its turn (Canasta; a save makes its own).
  bool noseatimages = false;
  // The question 'R' keeps a running turn timer when a move is posted (Canasta).
  bool keepstimeronR = false;
  // Names in the panel's labels: the width they are cut to (0: 125) and points shown as
  // plain numbers, with neither sign nor blank for zero.
  int namewidth = 0;
  bool plainpoints = false;

  // --- the end of a game (core/results.h) ---
  // One seat is the bank (Blackjack): the bank has no place in the ranking, a seat plays on
  // while it can pay the least bet, the ranking leaves room for the game's panel, and there
  // is neither a result box nor the first result list, nor the winner's sound.
  bool bankgame = false;
  // The game also runs as Gin Rummy under its id while the block's flag says so: the match
  // list adds the Gin Rummy bonus rows and the match text the gains.
  bool ginvariant = false;
  // A seat's highscore value is its score (set after the result lists).
  bool scoreishighscore = false;
  // The result line stands over the game's own score sheet (the `scoretable` hook).
  bool sheetresultline = false;
  // What the score table shows under its lists: the ranking's line, the game's result lines
  // (resultlist2 and resultlist3), or nothing.
  enum class ScoreTableLine { ranking, resultlists, none };
  ScoreTableLine scoretableline = ScoreTableLine::ranking;
  // The wording of the match result: the gains, the meld points, the Bummerl, the partners'
  // points (seats 1 and 3 against 2 and 4), the places by score, the gains where the lowest
  // score wins.
  enum class MatchText { gains, meldpoints, bummerl, partners, places, lowestwins };
  MatchText matchtext = MatchText::gains;

  // --- the card flights (core/glu.cpp, core/cardpositions.cpp) ---
  // How the seats' cards fly onto the table: on the plain arc; talondive, as in Skat (a card
  // of seat 2 to the talon dives in the top view, a card of the table back to stack 7 slides
  // in out of the top view); sideswing, as in the four-seat trick games (in the top view seat
  // 4's cards and the others' swing in from their sides). With talondive and sideswing a card
  // to a table that holds cards flies another arc than the first card.
  enum class TrickFlight { plainarc, talondive, sideswing };
  TrickFlight trickflight = TrickFlight::plainarc;
  // A card put back under the talon (glu::arDraw) flies a high arc.
  bool talonarc = false;
  // The path of a card off the local player's hand to the table: the plain arc, or a wiggle
  // at the start and a spin, without the arc. The values are the card motion's path flags.
  enum class HandPath : int32_t { arc = 0x3091, wiggle = 0x50B1 };
  HandPath handpath = HandPath::arc;
  // Laid-out cards (glu::arDeal) fly straight to their places, without variation.
  bool straightlayout = false;
  // The path every laid-out card ends with: the one chosen by source and target, or the arc
  // with the bending wobble (the value is then the card motion's path flags).
  enum class LayoutPath : int32_t { bymove = 0, arc = 0x2021 };
  LayoutPath layoutpath = LayoutPath::bymove;
  // Cards to the seats' piles fly flat, and so do cards off a pile while no input kind is
  // set (the passed cards).
  bool flatpiles = false;
  // A card that lands on a seat turns by the game's flip (core/cardpositions.cpp): none, the
  // row flip (hook rowfaceup) or the hand flip (hook cardfaceup).
  enum class LandingFlip { none, row, hand };
  LandingFlip landingflip = LandingFlip::none;
  // The talon's cards lie closer the more packs the game's block deals.
  bool packspacing = false;
  // A card drawn to the local hand in the first step of a phase after the first flies at 0.7
  // of the speed.
  bool slowdraw = false;
  // A card played onto the table or the swap row lands at the seat's trick place, below the
  // table's cards.
  bool lowtablecards = false;
  // The local player's hand is sorted again after every card it plays.
  bool resortsonplay = false;
  // Dealt cards stay in the order dealt: neither the talon's cards nor the local hand are
  // sorted.
  bool unsorteddeal = false;
  // The local hand is sorted by the second value table (gtool::sortstack0).
  bool sortbyvalue0 = false;
  // Dealt cards go after the seat's cards in the order dealt and the seat's fan is not laid
  // out again; while the rules deal (glu::bjdealing) a card that turns waits longer.
  bool appendsdealt = false;
  // A dealt card must be of rank 1..8 (a warning otherwise).
  bool eightranks = false;

  // --- the in-game panel (core/ingamepanel.cpp) ---
  // The game places the in-game dialog itself (the panel's layout neither empties its size
  // nor lifts its elements), and the seats' hot spots only show who is still in the hand
  // (panel link pokerlastaction).
  bool ownpanel = false;
  // The panel of a betting question.
  enum BetPanel { raisepanel, betpanelown, nobetpanel };
  BetPanel betpanel = raisepanel;
  // The status pictures: each in its place with its own texture; the two markers beside the
  // contract picture, then the game's statuspictures hook; five status rows on both sides.
  enum StatusLayout { statusplaces, statusmarkers, statusrows };
  StatusLayout statuslayout = statusplaces;
};

// The groups in which the main window makes the games' option dialogs while it builds its
// dialogs: with the first menus (after the Skat extras), after the game list, or after the
// games' own panels (the cluster panel).
enum class TOptionDialogGroup { firstmenus, afterlist, afterpanels };

// The width and left edge (pixels) of the four buttons of the menu-button dialog.
struct TMenuButton {
  int width = 0, left = 0;
};
using TMenuButtons = std::array<TMenuButton, 4>;

struct TGameHooks {
  // The game's name in the log ("Hearts").
  std::string name;
  TGameTraits traits;
  // How the game's cards and delays are shown (core/envparam.h).
  TDisplayTraits display;
  // How the game's table looks and moves (core/tablelook.h); null: the common table.
  std::shared_ptr<const TTableLook> table;
  // What the card-set library asks of the game's card rules (trumps, following suit).
  skat_1::TCardRules cardrules;
  // How the framework lays out and draws the game's panels, lists and symbols.
  korvex::TGameLook look;
  // A chip game shows its money in cents (its currency option). Empty: no.
  std::function<bool()> centmode;

  // One step of the rules. While they await a move (`pending` 2) the controller hands them
  // the oldest posted move; the step checks it against the open question and takes it
  // (TCG::takemove) or refuses it with a report and asks again. Without a move (`pending` 0)
  // the rules go on with their own work, and set `pending` := 2 (through TCG::awaitaction)
  // whenever they wait for a move.
  std::function<void(TGameState& gs, const TMove* move)> step;
  // Sets up the next game; newmatch also clears the match.
  std::function<void(bool newmatch)> newgame;
  // The computer player of the seat on turn decides and posts its move (or nothing yet).
  std::function<void()> aiturn;
  // The computer player notes a move the rules took (never one they refused).
  std::function<void(int type, int res_i, int res_ii)> observemove;
  // The match list of the result dialog has a row of each seat's gain (empty: no).
  std::function<bool()> gainrow;
  // The game's own gain row (money at the game's tariff): fills the cells of seats 1..n and
  // the row's label, or leaves the label empty for the plain row of points. `scoretable`:
  // the row is drawn under the score table.
  std::function<void(std::vector<std::string>& cells, std::string& label, bool scoretable)> gaincells;
  // The game's changes to the wide layout of the result dialog.
  std::function<void()> widelayout;
  // --- set-up (core/setup.h) ---
  // A variant's record (traits.variantof): sets its flag in the base game's block, and
  // whether the flag is set.
  std::function<void()> entervariant;
  std::function<bool()> variantactive;
  // The title, help topic and code of the game's entries when its rules name it otherwise
  // (Poker by its betting limit).
  std::function<void(std::string& title, std::string& topic, std::string& code)> entries;
  // A game with several buttons in the main menu (Poker, one a betting limit): the caption of
  // button `entry` 0, 1, ... (empty: no such button; no hook: the game's one button), and the
  // button chosen, before the game's menu opens.
  std::function<std::string(int entry)> menuentry;
  std::function<void(int entry)> chooseentry;
  // The random move of a timed-out turn presses the first button in this situation.
  std::function<bool(int situation)> timeoutfirstbutton;
  // A seat's score at the start of a match (empty: 0).
  std::function<int32_t()> startscore;
  // Whether the winner's sound is played for the local player's win (empty: yes).
  std::function<bool(const TGameResult& result)> winsound;
  // A seat's highscore value of the games played for points (empty: the sum of its leads
  // over the other seats).
  std::function<int64_t(int seat)> pointhsvalue;
  // Enters the player's result into the highscores and gives the place text.
  std::function<void(std::string& text)> highscoretext;
  // The highscore screen's text of a stored value in its result column (empty: the number,
  // or the money for a game whose columns are money).
  std::function<std::string(int32_t value)> highscorecell;
  // Rebuilds the table view of a loaded game (Hearts, War and Go Fish take a flag).
  std::function<void(int flag)> restoreview;
  // The rebuild has a second step: restoreview(1) once the seats' names and the score table
  // are back (Hearts: its panel and the open trick).
  bool restoretwice = false;
  // The result lists of the end of a game.
  std::function<void(const TGameResult& result, std::string& text)> resultlist1;
  std::function<bool(const TGameResult& result)> matchover;  // false when empty
  std::function<void(const TGameResult& result, std::string& text)> resultlist2;
  // The game's option dialog changed (element, or 0 before it opens; a second value some
  // games use).
  std::function<void(int element, int flag)> optionschanged;
  // Rule questions of the table view: may the card in this slot be played now; may card a
  // answer card b (the third value is Mau Mau's). Empty: yes.
  std::function<bool(const typen::TCardSlot& slot)> canplaycard;
  std::function<bool(typen::TCard a, typen::TCard b, int third)> canfollow;
  // Is the hand of this stack shown face up now. Empty: no.
  std::function<bool(int stack)> showhandopen;
  // May seat 1 see the face of card `index` of `stack` now, by the rules: its hand, the open
  // piles, laid melds, a showdown. The hidden-card check holds the table's drawing to it, and
  // the table draws stack 1 face down where it says no. Empty: seatonesees's common answer.
  std::function<bool(int stack, int index)> seatonesees;
  // At a showdown the seat's label shows the name of its hand (empty: no).
  std::function<bool(int seat)> showdownlabel;
  // The text a shown plate carries while its caption is no "name: ..." text (War: the wars
  // the seat won). Empty: the caption.
  std::function<std::string(int seat)> platecaption;
  // The game's own part of the table layout.
  std::function<void()> layouttable;
  // The pointer rests on a button of the action menu whose action code is
  // `code`, while the menu of kind `menukind` is open: the game previews that choice (the
  // human's hand sorted for its trumps). Empty: nothing happens.
  std::function<void(int menukind, int code)> menuhover;
  // The local player points at card `index` of his hand (the table lifts it): the game may
  // lift a second card of the hand with it and answers that card's position (0: none).
  std::function<int(int index)> handpointed;
  // The local player clicks card `index` of his hand while the question lets him select a
  // set of cards (gs.selectmode): the game raises or lowers the card in its selection and
  // answers true. False or empty: the click is posted as a card move.
  std::function<bool(int index)> selectclick;
  // Whether the open menu's button that answers `answer` takes a click now (a button the
  // game greys while the selection does not allow it). Empty: every shown button does.
  std::function<bool(int answer)> buttonenabled;
  // The local player pressed a button of the sort panel (traits' sortpanel): the first sorts
  // the hand by suit, the second by rank (byrank).
  std::function<void(bool byrank)> sortorder;
  // The local player pressed a button of the suit sort panel: the hand sorts as for the game
  // type `type` (1..4 a suit game, 11 Grand, 10 Null).
  std::function<void(int type)> sortbygame;
  // Called once a frame by the main window while the controller steps the game: the
  // game's own work between the steps (a computer player thinking on the player's time).
  std::function<void()> eachframe;
  // The two lines of the game's money panel beside the table (Poker: the pot and the stake to
  // match); false, or empty, when the panel is hidden.
  std::function<bool(std::string& first, std::string& second)> panellines;

  // --- what the end of a game asks of single games (core/results.h) -------------------------
  // Doppelkopf: the text of the result dialog's extra line (the compulsory solos owed).
  std::function<void(const TGameResult& result, std::string& text)> resultlist3;
  // Schnapsen and Jass: fill the result dialog with the game's score sheet and set hsvalue.
  std::function<void(bool matchover)> scoretable;
  // Poker and Blackjack. eliminatebroke: every seat still in play that can no longer pay
  // (big blind, minimum bet) gets its final place. playablecount: the seats still in the
  // game (skipped when empty). minaistrength: the lowest computer strength of seats 2..6
  // (empty: 3). stackvalue: a seat's chips on the table (empty: the chip total the seat
  // record holds). isingame: Blackjack, the seat still plays (empty: yes). dealerbroke:
  // Blackjack, a seat broke the bank (empty: no). logline: Poker, appends to the hand log;
  // null clears it. seriesround: Poker in network play, the series counter after a restored
  // hand (shows and resets the series at its limit, then counts the round).
  std::function<void()> eliminatebroke;
  std::function<int()> playablecount;
  std::function<int()> minaistrength;
  std::function<int32_t(int seat)> stackvalue;
  std::function<bool(int seat)> isingame;
  std::function<bool()> dealerbroke;
  std::function<void(const std::string* text)> logline;
  std::function<void()> seriesround;
  // The chips every seat of a chip game gets at the start of a match, by which the bank's
  // chip stock is sized (empty: 100).
  std::function<int32_t()> startchips;
  // Rommé as Gin Rummy: the bonus of a seat by kind (0 the running total, 1 box, 2 game,
  // 3 shutout; empty: 0) and the label of a bonus kind 0..3 (empty while the match runs).
  std::function<int32_t(int seat, int kind)> bonuspoints;
  std::function<std::string(int kind)> bonustext;

  // --- what the core reads of the running game's block ------------------------------------
  // A card sorted into the row of a seat took this place of the row (empty: not noted).
  std::function<void(int place)> rowplace;
  // The suit wished with the card of role 33, 0 none (empty: none).
  std::function<int()> wishedsuit;
  // The seat that is the bank (traits.bankgame), 0 none (empty: none).
  std::function<int()> bankseat;
  // A variant runs under this game's id now: its flag in the game's block is set (empty: no).
  // leavevariant clears that flag before a match is started from the game menu.
  std::function<bool()> variantrunning;
  std::function<void()> leavevariant;
  // The packs in the shoe (empty: 0, which the deck builder refuses).
  std::function<int()> packs;
  // The least bet a seat must still pay to play on in a chip game (empty: 0).
  std::function<int32_t()> leastbet;
  // The game's own bet panel (traits.betpanel betpanelown): amount button 1..4 (1 and 3 raise
  // the bet in placement by a small and a large step, 2 and 4 lower it) may be pressed now,
  // and its press (empty: the panel has no amount buttons).
  std::function<bool(int button)> amountbutton;
  std::function<void(int button)> amountclick;
  // The raise panel (traits.betpanel raisepanel): readies the seat on turn for it and answers
  // whether its amount buttons show at all (empty: they stay hidden).
  std::function<bool()> raisepanel;
  // The first value the answer of the button with action code `code` carries, such as the
  // raise amount in placement (empty: 0).
  std::function<int32_t(int code)> answeramount;
  // Adds the game's own line to the match line of a chip game's ranking after `count` games.
  std::function<void(int count, std::string& line)> matchline;
  // The scores may stay below zero: penalty points are played (empty: no).
  std::function<bool()> negativepoints;
  // The matches seat 1 or 2 has lost, for MatchText::bummerl (empty: 0).
  std::function<int32_t(int seat)> lostmatches;
  // The points that win the match, for MatchText::partners (empty: 0).
  std::function<int32_t()> targetpoints;
  // The player chooses the seat to draw from (empty: no).
  std::function<bool()> choosesseat;
  // The team of a seat 1..6 in a team game (empty: 0).
  std::function<int(int seat)> seatteam;
  // Adds the cards laid down beside the melds to the meld cards of a seat (empty: none).
  std::function<void(typen::THand& cards)> laidcards;
  // A spare joker may be added to a set as well as to a run (empty: no).
  std::function<bool()> jokeronsets;

  // --- the game's slots in the card moves, the menu, the panel and the voices --------------
  // May every card of the hand be chosen without asking card by card (empty: yes).
  std::function<bool()> anycard;
  // A card's role in the game's rules (33: the card that lets its player wish a suit);
  // empty: 0.
  std::function<int(typen::TCard c)> cardrole;
  // The height step between the cards of the open trick (empty: 0.3), and the number of the
  // trick card about to be played (empty: the card lies at height 0 of the trick).
  std::function<float()> trickstep;
  std::function<int()> tricknumber;
  // The game's rows of the action menu (core/actionmenu.h): builds the buttons of question
  // `kind` and answers true, or false when the game has no row for it (empty: none).
  std::function<bool(int kind)> menurows;
  // Runs for every question before its buttons are built (the game's own bookkeeping).
  std::function<void(int kind)> menunote;
  // The rank of a contract kind for outbidding, plain or tout (empty: 0).
  std::function<int(int kind, bool tout)> contractrank;
  // The shift of the in-game panel's row of action buttons from the centre of the screen
  // (empty: 43).
  std::function<int()> buttonrowshift;
  // Places the four buttons of the menu-button dialog otherwise than evenly (75 pixels wide,
  // 80 apart).
  std::function<void(TMenuButtons& buttons)> menubuttons;
  // The status pictures of the in-game panel (contract, parties, doublings).
  std::function<void()> statuspictures;
  // Shows the selection of hand cards on the in-game panel when the panel is laid out again.
  std::function<void()> panelselection;
  // The name plates' badges beside a seat (tableview/platebadges.cpp): the seat leads now
  // and its plate carries the forehand note; how far the announcements of the deal have
  // gone (the local player's note shows below 2; empty: 0); and the badges after the seat's
  // main picture (empty: none).
  std::function<bool(int seat)> forehandnow;
  std::function<int()> announcementstate;
  std::function<void(int seat, TPlateBadgeRow& row)> platebadges;
  // A seat's spoken announcement: may turn the shown key into the key that is spoken (the
  // path is the phrase file of the key in the seat's voice folder).
  std::function<void(std::string& key, const std::string& path)> spokenkey;
  // The computer players' preparation before every computer turn.
  std::function<void()> beforeturn;
  // The factor by which the game's clock runs now (a game speeds up while the local player
  // only watches); empty: 1, the factor is not even asked.
  std::function<float()> stepspeed;
  // The hands are being laid open on the table now: the laid-out cards of the swap row and
  // the flights to the table keep a short delay and no swing (empty: no).
  std::function<bool()> layingopen;
  // The talon moves aside while cards are handed over to it now (empty: no).
  std::function<bool()> talonaside;

  // --- the game's questions from the card moves, the voices and the random move ------------
  // A card dealt to a seat of a bank game turns face up (empty: yes); the seat's fan is
  // shifted by one of the places 1 and 2 (empty: 0, neither).
  std::function<bool(int stack, int slot)> cardfaceup;
  std::function<int(int stack)> seatoffset;
  // A card dealt onto a row turns face up (empty: yes).
  std::function<bool(int stack, int slot)> rowfaceup;
  // While the local player is out of the hand: the factor by which the card flights and the
  // speech bubbles hurry; 0 while it plays (empty: 0).
  std::function<float()> outspeed;
  // A wild card, laid out first (traits.wildfirst; empty: no).
  std::function<bool(typen::TCard c)> wildcard;
  // The full trick just went to the local player and no card moves: its short remark need
  // not hold the game (empty: no).
  std::function<bool()> trickwonbylocal;
  // A seat's speech text (cut to 150 characters) for the seat's own panel (empty: none).
  std::function<void(int seat, const std::string& text)> seattext;
  // The random move: the cards of the seat on turn are to be passed now (empty: no); on a
  // time-out in a situation `timeoutasks` names (a meld question), the game's own stand-in
  // `timeoutact` answers for the seat instead of a random button (empty: none); the seat to
  // draw from while the player does not choose it (empty: the neighbour of the seat on turn).
  std::function<bool()> passingnow;
  std::function<bool(int situation)> timeoutasks;
  std::function<void()> timeoutact;
  std::function<int()> nextholder;
  // The name plates: the seat plays on the local player's side while the rules mark it
  // (empty: no).
  std::function<bool(int seat)> markedseat;

  // --- the meld table's rules (core/k12container.h) -------------------------------------------
  // A valid meld in lay-off form (empty: no); the point value of cards (empty: 0); cards may
  // be laid off on the others' melds (empty: no); the seat keeps a card to discard after laying
  // the selection off (empty: yes).
  std::function<bool(const typen::THand& meld)> canmeld;
  std::function<int(const typen::THand& cards)> meldpoints;
  std::function<bool()> layoffonothers;
  std::function<bool(const typen::THand& own, const typen::THand& sel)> leavesdiscard;
  // The team game's rules: a valid meld (empty: no), two seats on one side (empty: a == b),
  // the seats play in teams (empty: no), and the melds are seen from the side (empty: no).
  std::function<bool(const typen::THand& meld)> validmeld;
  std::function<bool(int a, int b)> sameteam;
  std::function<bool()> teammode;
  std::function<bool()> sidemelds;

  // --- the end of a game and the highscores of a chip game ----------------------------------
  // The money text of an amount (empty: none, the amount as a plain number where the caller
  // says so); the highscore table of the running mode, 1..3 (empty: every table).
  std::function<std::string(int32_t amount, int flag)> moneytext;
  std::function<int()> hstable;
  // A bank game lays out the bank's cards at the start of a deal.
  std::function<void()> bankcards;
  // What the chip table asks of a betting game: the seat is in the hand (empty: yes); the
  // winnings of seats 1..6 in the hand with their winner flag set, 0 otherwise (empty: the pot
  // need not pay); the actions are named in German (empty: yes); a bet was made in this stage
  // (empty: no); the seat on turn has to pay (empty: no).
  std::function<bool(int seat)> inhand;
  std::function<std::array<int32_t, 7>()> potwinnings;
  std::function<bool()> germanterms;
  std::function<bool()> betmade;
  std::function<bool()> mustpay;
  // The table's bet areas: the turn of a seat's place at the table in degrees, by which its
  // bet area lies turned beside it (empty: the bet areas lie unturned at their seats); the
  // game's stored answer whether an exchange with the bank is due (empty: chips to and from
  // the bank fade rather than fly, as they also do while an exchange is due).
  std::function<float(int seat)> seatangle;
  std::function<bool()> exchangedue;

  // --- the game's deal and computer-player object -----------------------------------------
  // Lays the game's deck onto the talon (stack 11) and shuffles it.
  std::function<void()> builddeck;
  // The seat a network game's state text names after the seat on turn (the dealer); empty:
  // the text names none.
  std::function<int()> statedealer;
  // Makes the game's card-AI object (core/icardai.h), when its computer players are objects.
  std::function<std::unique_ptr<icardai::TAbstractCardAIImpl>()> cardai;
  // The memory of computer players that are no objects, in the saved game's companion file:
  // its bytes, and taking them back after the game was loaded (null: the save has none).
  // False when the bytes are no memory of the game; the computer players then start afresh.
  std::function<std::string()> writememory;
  std::function<bool(const std::string* bytes)> readmemory;

  // --- network play ------------------------------------------------------------------------
  // The game's rows of the network dialog: index r - 1 holds row r for r = 1 and 3..9 (row 2,
  // the time limit, is every game's and is not kept here). Empty: the game offers no rules.
  std::vector<TNetOptionRow> netrows;
  // The host's rows fitted to each other after every change: the chosen value of rows 1..9
  // and whether the host may change each (empty: every row stands alone).
  std::function<void(std::array<int32_t, 10>& values, std::array<bool, 10>& changeable)> netrowsfit;
  // How far the rows' labels sit above their selectors in the network dialog.
  int32_t netlabelrise = 10;
  // Sets the game's option block from the rules of a network game.
  std::function<void(const tUniRegelStruktur& rules)> applynetrules;
  // The game's own rule text that travels beside the rule rows (its rules beyond the rows),
  // and taking one in: false with `why` when the text is none of the game's or a value lies
  // outside its range; the block is then left as it was. Empty: the rows say it all.
  std::function<std::string()> netrulestext;
  std::function<bool(const std::string& text, std::string& why)> applynetrulestext;
  // The game's option block as network play sets it, one line (the programs of a network
  // game compare and print it).
  std::function<std::string()> netoptionline;

  // --- what the main window asks of the game (shell/) ---------------------------------------
  // Adds the game's own elements to its option dialog and has maketabcon lay them out.
  std::function<void(TOptionPage& page)> optionpage;
  // Where maketabcon puts the game's elements and its shared rows.
  TOptionLayout optionlayout;
  // The option dialog has a copy whose rules pages load and save preset rule files.
  bool rulescopy = false;
  // Where the main window makes the game's option dialog among its dialogs, which are
  // numbered in the order they are made (saved dialog states and the tests know them by
  // number): in a group of the building, at its place in that group. A record that names no
  // place comes last, after the placed ones of the last group, by game id.
  TOptionDialogGroup optiondialoggroup = TOptionDialogGroup::afterpanels;
  int optiondialogplace = 1000;
  // The game object runs this game while the main window builds its dialogs: the game and
  // edition questions asked then see it (one record says so).
  bool dialogsgame = false;
  // The option dialog has the own-voice row and the computer players' page.
  bool computerpage = false;
  // Sets the game's block to the self-play's fixed table (every rule allowed) before a game.
  std::function<void()> selfplaytable;
  // The self-play's check of a finished game in place of the zero sum of its points (a game
  // whose points are not paid between the seats): a problem text, empty when all is sound.
  std::function<std::string(const TGameResult& result)> selfplaycheck;
  // The self-play's hold on a computer player that learns from the hands it plays: `on` set
  // starts a fresh memory that learns from now on, cleared stops the learning and keeps what
  // was learnt; `clear` set (with `on` cleared) empties the memory.
  std::function<void(bool on, bool clear)> selfplaylearning;
  // Gives that computer player the memory the program ships (a first start's), learning
  // nothing; a run of the self-play starts with it unless told otherwise.
  std::function<void()> selfplayshipped;
  // The phrase a voice speaks when it is chosen in the options (empty: none).
  std::string voicephrase;
  // The computer seats keep their strength when their voices are chosen.
  bool keepsstrength = false;
  // A developer's typed word the game answers (its own probes); false: not the game's.
  std::function<bool(const std::string& typed, const std::function<void(const std::string&)>& message)> developerword;
  // The developer's fixed test position, set up on the running deal.
  std::function<void()> testposition;
  // A test button of the developer panel (its element number) that the game serves; false:
  // not the game's.
  std::function<bool(int button, const std::function<void(const std::string&)>& message)> developerbutton;
  // The developer panel's statistics text after "Info: " (a line break is "\n\r"); none:
  // the match's counters in the shared form.
  std::function<std::string()> developerstats;
  // The game's developer traces, one text a line, shown under the developer panel's
  // read-outs; none or empty: nothing.
  std::function<std::vector<std::string>()> developertraces;
  // The sort panel shown during the game: none, the suit sort (phases 1, 6 and 7), or the
  // sort buttons of the melds.
  enum class SortPanel { none, suits, melds };
  SortPanel sortpanel = SortPanel::none;
  // A full trick of eight cards shows the last-trick button, which takes a toolbar row.
  bool lasttrickbutton = false;
  // The seats light up under the pointer, and the hand's cards lift (no: Poker).
  bool seathover = true;
  // The game list can be opened before the first game is over.
  bool earlylist = false;
  // The highscore columns: the points, the difference, or the money.
  enum class HighscoreColumns { points, difference, money };
  HighscoreColumns highscorecolumns = HighscoreColumns::points;
  // The names of the highscore screen's lists, one a table (text keys begin with "f_"), each
  // with its button when there are two or more; empty: one list, neither name nor button.
  std::vector<std::string> highscorelists;
  // The display options offer French or German faces (three styles: display.threefacestyles).
  bool twofacestyles = false;
  // The game menu's title in its own games' size, and the line under it.
  bool owntitle = false;
  std::string menusubheading;
  // The open trick is laid out again (hook layouttable) when the window's shape changes.
  bool aspectrelayout = false;
  // Option captions that follow the card-face style's names.
  std::vector<std::string> termcaptions;

  // --- the game's own places in the whole-table layout (tableview/tablelayout.cpp) ---------
  // Places the game's own stacks after the shared piles, before the views shift them
  // (empty: the shared places stay).
  std::function<void()> ownstacks;
  // Changes a hand's fan after the shared fan was computed (open: the hand is shown face up;
  // n: the card count the fan is for). Empty: the shared fan stays.
  std::function<void(typen::TSpieler& stack, bool open, float n)> handfan;
  // The cards of this deal are passed across the table: the flight from the seat opposite
  // swings wide (empty: no).
  std::function<bool()> passacross;
};

// Fills the record of game id 0..18 (a game running under another id registers under that
// one: Gin Rummy under 3). A card-AI factory or deck builder registered on its own before
// (central::registercardai, NetGameInterface::setdeckbuilder) stays when the new record
// brings none. Throws sys::RangeError for another id.
void registergame(int gameid, const TGameHooks& hooks);
// The record of game id 0..18; throws sys::RangeError for another id.
const TGameHooks& gamehooks(int gameid);
// The record of game id 0..18 to change one slot in place (the card-AI factory's and the
// deck builder's registrations); throws sys::RangeError for another id.
TGameHooks& gamerecord(int gameid);
// The entry of the running game (cg.gameid); an empty entry while none runs.
const TGameHooks& currenthooks();

// The hooks a record lacks that its traits require, by name ("step", "canfollow", ...):
// every game needs its name, seat counts, step, newgame, menu rows, deck and result hooks; a
// trick game its card questions and trick number; a meld game its following rule; a game
// whose computer players are objects their factory. Empty when the record is complete.
std::vector<std::string> missinghooks(const TGameHooks& record);

// Empties every entry.
void resetgamehooks();

// What the running game's record answers of its block: a variant runs under its id now
// (hook variantrunning), and the seat of the bank (hook bankseat, 0 none).
bool variantrunning();
int bankseat();
// Clears the flag of every variant in its base game's block (hooks leavevariant): a match
// started from the game menu plays the base games as themselves.
void leavevariants();

// Whether seat 1 may see the face of card `index` of `stack` now: the running game's
// seatonesees hook, else its own hand (stack 1), the open trick and piles (12, 13, 14 and the
// last trick, 17), a hand the game shows open (showhandopen) and a card its table shows face
// up (the table look's faceshown).
bool seatonesees(int stack, int index);
// The common answer alone (a game's hook adds its own open places to it).
bool seatoneseescommon(int stack, int index);

}  // namespace central
