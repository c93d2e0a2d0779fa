// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/frmMainQuiz2Design.h"

#include <QByteArray>

#include "game/Colours.h"
#include "game/HandCursor.h"
#include "toolkit/Controls.h"
#include "vocabulary/WordData.h"

namespace {

using namespace tk;
using game::kLime;

// Fore colour for most text on the green panels (the instructions box, the set results, the review
// page line and examples, the practice lines and options, the chart's text) and for Label2,
// lblMessage and lblCorrectAnswers on the form itself.
constexpr Colour kWhite = rgb(255, 255, 255);
// Used only for lblQuestionNo, lblQuestion and lblCurrentScore, which sit on the form's own
// background rather than on a panel.
constexpr Colour kBlack = rgb(0, 0, 0);
// Both clue shapes, the notices lblClue1 and lblClue21, every panel title, the correct answer in
// each wrong-answer row and lblPracticeEnd are drawn in this colour.
constexpr Colour kYellow = rgb(255, 255, 0);
// Back colour of all four panels (Frame1, frSetChange, frWrongAnswers, frPractice) and of the
// instructions text box, so the box shows the same green as Frame1 around it; the chart and the
// review and practice buttons use kLime instead.
constexpr Colour kPanelGreen = rgb(0, 128, 0);
// Only the three lblWrongChoice rows use it; each starts between the yellow correct answer and the
// white example of its review row (tops 1560, 1800 and 1860 in the first row), so the player's own
// choice differs in colour from both.
constexpr Colour kChoicePink = rgb(255, 204, 204);

// 8.25 points, which is 11 pixels at 96 dots per inch. It is the form's default font, named in the
// design header, and the font of the set-change chart, of every button on the set-change and
// wrong-answer panels, and of cmdPracticeBack.
constexpr FontSpec kArial8{"Arial", 8.25};
// The clue buttons, the example in lblClue2, the two totals labels Label4 and Label2, the
// instructions text box, lblWrongPage and lblPracticeLine use this face.
constexpr FontSpec kArial9{"Arial", 9};
// lblMessage is the only row in this font; the third field is true only in the specs whose names
// end in Bold.
constexpr FontSpec kArial9Bold{"Arial", 9, true};
// 9.75 points, not 10: that is 13 pixels at 96 dots per inch, against 12 for kArial9 and 15 for
// kArial11. It serves the four quiz options, the four practice options, cmdNext, cmdLessons,
// cmdExit, both instructions buttons, cmdPracticeNext, and the example and choice lines of each
// review row.
constexpr FontSpec kArial10{"Arial", 9.75};
// 11.25 points; used by the two half-points notices lblClue1 and lblClue21 and by
// lblCorrectAnswers.
constexpr FontSpec kArial11{"Arial", 11.25};
// Plain 12 point, used only by lblSetFinish and lblBooster, the two text lines under the bold
// headings of the set-change panel.
constexpr FontSpec kArial12{"Arial", 12};
// Most headline text: the set number, question number and question, every panel title, the correct
// answer in each review row, and the practice question and end message.
constexpr FontSpec kArial12Bold{"Arial", 12, true};
// The largest face here, 14.25 points, used only by lblCurrentScore.
constexpr FontSpec kArial14Bold{"Arial", 14.25, true};
// The only face other than Arial, used only by lblMaxScore, whose starting text is empty.
constexpr FontSpec kVerdana8{"Verdana", 8.25};
// An empty, value-initialised FontSpec; every row that uses it has null text: the two shapes, the
// pictures, the four frames and pbCurrentScore.
constexpr FontSpec kInherit{};

// Every line ends in CR LF, the last one too.
// clang-format off
constexpr const char* kInstructions =
    "Dear Brother / Sister:  Assalam alailkum wa rahmatullah (Peace be upon you all).  Please keep the \r\n"
    "following points in your mind before you start playing the game. \r\n"
    "\r\n"
    "This zenthar game is for helping us remember the meanings of almost 120 words which occur more \r\n"
    "than 40,000 times in the Qur'an.  The game teaches you only the basic meanings of the words.  \r\n"
    "\r\n"
    "These words are used frequently in spoken Arabic too and constitute almost 40% of any day-to-\r\n"
    "day routine talks.  Why not learn to 'talk to Allah' before we 'talk to or listen to people!'\r\n"
    "\r\n"
    "You will answer the meanings in 10 steps (or 10 sets of words).  Each step contains around 12 \r\n"
    "words.  You will answer the meaning of one word only even though the count as well as its various forms such as plural or feminine gender or other tenses in case of \r\n"
    "verbs.   For prepositions, the count includes the cases when they come with 8 attached \r\n"
    "pronouns shown in the Word List No. 3 (as explained in the short course).  \r\n"
    "\r\n"
    "Play this game again and again until you get completely familiar with these extremely precious \r\n"
    "Qur'anic words. \r\n"
    "\r\n"
    "Everyone can play this game.  It is not for children only.  Remember! The words taught here are \r\n"
    "equally important for everyone of us.  Children have at least some time left in their life to learn.  \r\n"
    "What about the elder ones?  Are they not approaching their end fast!  So, they need to learn it \r\n"
    "even quicker. \r\n"
    "\r\n"
    "Award your children who score 95% by giving them a really nice gift.  It will show them that you \r\n"
    "care about learning and teaching Qur'an!\r\n"
    "\r\n"
    "It will be very helpful if you go through the short course and then play this game.  Those who \r\n"
    "have not gone through this course can still play it because most of the words are familiar to a \r\n"
    "person who knows different parts of Salah.  \r\n"
    "\r\n"
    "As an additional help, you may browse through the 15 WORD LISTS which contain all the words \r\n"
    "along with their meanings.  This will serve as a reminder for those who have gone through the \r\n"
    "short course and a learning material for those who are starting with this game itself.  \r\n"
    "\r\n"
    "An example along with its translation is also given for each word in the word lists.  However, no \r\n"
    "example is given for some words which were taught under grammar part in the short course.  They \r\n"
    "are also used as First and Second clue while you play the game. \r\n"
    "\r\n"
    "The number on the right side of each word in the Word Lists shows the number of times it occurs \r\n"
    "in the Qur'an.  As far as the verbs are concerned, the number includes all the occurances in the \r\n"
    "Qur'an of basic tri-literal forms of the verb in addition to the active and passive participles and the \r\n"
    "verbal noun.  \r\n"
    "\r\n"
    "SIGNS: mg: Masculine gender; fg: Feminine gender; sg: Singular; pl: Plural;  :: means that the \r\n"
    "example is not from the Qur'an.  \r\n"
    "\r\n"
    "For the complete course (along with power point slides, video files, audio files, 3gp mobile video \r\n"
    "files, lessons and worksheets, quizzes, and the final exam, please visit www.example.org \r\n"
    "and go to the short course section. \r\n"
    "\r\n"
    "Please give your feedback and suggestions or discuss the ways of teaching Qur'an at \r\n"
    "www.example.org/forum. \r\n";
// clang-format on

}  // namespace

// Builds the form's description once, on the first call, and returns that same object to each
// later caller; C++ runs the initialisation of a function-local static only once, even with
// callers on several threads. After the header come the rows, then game::kHandCursor. Each tab
// number from 0 to 24 sits on exactly one row, with cmdContinue at 0 and cmdNext at 1. The review
// rows repeat every 1800 units down (pictures at 720, 2520, 4320), and both option groups step 480
// units, so the fourth option starts 1440 units below the first.
const FormDesign& frmMainQuiz2Design() {
    // Later rows lie above earlier ones: the panels come last so that a shown
    // panel covers the quiz beneath it.
    // The totals are the word table's.
    static const QByteArray totalQuestions =
        "Total Questions = " + QByteArray::number(vocabulary::kWordCount);
    // Both totals are static and are built, before design, on the first call only, so the pointer
    // each passes to its row through constData() stays valid for as long as design does; static
    // locals are destroyed in reverse order, so design goes first. Label4 shows totalQuestions and
    // Label2 shows maxScore; with a table of 123 words, for example, Label4 reads Total Questions
    // = 123. The number after Max Score is whatever vocabulary::countTotal() returns, written in
    // decimal by QByteArray::number.
    static const QByteArray maxScore =
        "Max Score = " + QByteArray::number(vocabulary::countTotal());
    // clang-format off
    static const FormDesign design{
        "frmMainQuiz2", "Zenthar Game", 9660, 8295, rgb(128, 128, 0), ":/assets/quiz.gif", kArial8,
        {
            // name, member (or kind, when the code never touches it), container, text
            //     left   top    width  height  font         fore            back            flags                                     tab
            //     [accessible name, accessible description]
            // Clue area
            {"Shape1", Kind::Shape, nullptr, nullptr,
                585,   1365,  4095,  1575,  kInherit,    kYellow,        kDefaultColour, 0,                                        -1},
            {"shpClue2", &frmMainQuiz2Controls::shpClue2, nullptr, nullptr,
                600,   2985,  4095,  1095,  kInherit,    kYellow,        kDefaultColour, 0,                                        -1},
            {"lblClue1", &frmMainQuiz2Controls::lblClue1, nullptr, "You will only half points",
                1425,  1400,  2265,  255,   kArial11,    kYellow,        kDefaultColour, kAutoSize | kCentred,                     -1},
            {"Image2", &frmMainQuiz2Controls::Image2, nullptr, nullptr,
                1680,  2040,  0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"cmdClue1", &frmMainQuiz2Controls::cmdClue1, nullptr, "Show Clue #1",
                1920,  2040,  1455,  375,   kArial9,     kDefaultColour, kDefaultColour, 0,                                        4},
            {"lblClue21", &frmMainQuiz2Controls::lblClue21, nullptr, "You will only half points",
                1440,  3000,  2265,  255,   kArial11,    kYellow,        kDefaultColour, kAutoSize | kCentred | kHidden,           -1},
            // Three lines high, so that the longest example is not cut off.
            {"lblClue2", &frmMainQuiz2Controls::lblClue2, nullptr, "Label1",
                840,   3360,  3705,  705,   kArial9,     kWhite,         kDefaultColour, kWordWrap | kCentred | kHidden,           -1},
            {"cmdClue2", &frmMainQuiz2Controls::cmdClue2, nullptr, "Show Clue",
                1920,  3480,  1455,  375,   kArial9,     kDefaultColour, kDefaultColour, kHidden,                                  6,
                nullptr, "Shows the second clue, the English example; a right answer then earns half points"},
            // Score area
            {"Label4", &frmMainQuiz2Controls::Label4, nullptr, totalQuestions.constData(),
                5040,  1440,  1845,  225,   kArial9,     kSysWindowText, kDefaultColour, kAutoSize | kCentred,                     -1},
            {"Label2", &frmMainQuiz2Controls::Label2, nullptr, maxScore.constData(),
                7380,  1440,  1575,  225,   kArial9,     kWhite,         kDefaultColour, kAutoSize | kCentred,                     -1},
            {"lblMaxScore", &frmMainQuiz2Controls::lblMaxScore, nullptr, "",
                8010,  1440,  75,    195,   kVerdana8,   kSysWindowText, kDefaultColour, kAutoSize | kCentred,                     -1},
            {"lblCorrectAnswers", &frmMainQuiz2Controls::lblCorrectAnswers, nullptr, "No. of Question answered correct = ",
                5235,  1800,  3555,  255,   kArial11,    kWhite,         kDefaultColour, kAutoSize | kCentred | kHidden,           -1},
            {"lblCurrentScore", &frmMainQuiz2Controls::lblCurrentScore, nullptr, "Your Current Score = ",
                5415,  2160,  3045,  330,   kArial14Bold, kBlack,        kDefaultColour, kAutoSize | kCentred | kHidden,           -1},
            {"pbCurrentScore", &frmMainQuiz2Controls::pbCurrentScore, nullptr, nullptr,
                5040,  2520,  3975,  255,   kInherit,    kDefaultColour, kDefaultColour, kHidden,                                  -1,
                "Score", "Your score out of the highest score of a whole game"},
            {"lblMessage", &frmMainQuiz2Controls::lblMessage, nullptr, "",
                5040,  3000,  3975,  1035,  kArial9Bold, kWhite,         kDefaultColour, kWordWrap | kHidden,                      -1},
            // Question area
            {"lblSetNo", &frmMainQuiz2Controls::lblSetNo, nullptr, "SET # 1",
                3720,  4320,  2175,  330,   kArial12Bold, kDefaultColour, kDefaultColour, kOpaque | kCentred,                      -1},
            {"lblQuestionNo", &frmMainQuiz2Controls::lblQuestionNo, nullptr, "111.",
                600,   4755,  585,   285,   kArial12Bold, kBlack,        kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"lblQuestion", &frmMainQuiz2Controls::lblQuestion, nullptr, "What is the basic meaning of the word",
                1200,  4755,  7905,  285,   kArial12Bold, kBlack,        kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"Image1", &frmMainQuiz2Controls::Image1, nullptr, nullptr,
                7680,  5040,  0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"OptionButton1_0", {&frmMainQuiz2Controls::OptionButton1, 0}, nullptr, "",
                960,   5760,  5000,  325,   kArial10,    kSysButtonText, kDefaultColour, 0,                                        2},
            {"OptionButton1_1", {&frmMainQuiz2Controls::OptionButton1, 1}, nullptr, "",
                960,   6240,  5000,  325,   kArial10,    kSysButtonText, kDefaultColour, kMouseIcon,                               7},
            {"OptionButton1_2", {&frmMainQuiz2Controls::OptionButton1, 2}, nullptr, "",
                960,   6720,  5000,  325,   kArial10,    kSysButtonText, kDefaultColour, kMouseIcon,                               8},
            {"OptionButton1_3", {&frmMainQuiz2Controls::OptionButton1, 3}, nullptr, "",
                960,   7200,  5000,  325,   kArial10,    kSysButtonText, kDefaultColour, 0,                                        9},
            {"cmdNext", &frmMainQuiz2Controls::cmdNext, nullptr, "&Next",
                7440,  6240,  1575,  375,   kArial10,    kDefaultColour, kDefaultColour, kGraphical,                               1,
                nullptr, "While this button has the focus, the keys 1 to 4 choose an answer and the N key goes on"},
            {"cmdLessons", &frmMainQuiz2Controls::cmdLessons, nullptr, "Word Lists",
                7440,  6720,  1575,  375,   kArial10,    kDefaultColour, kDefaultColour, kGraphical,                               5},
            {"cmdExit", &frmMainQuiz2Controls::cmdExit, nullptr, "Exit",
                7440,  7200,  1575,  375,   kArial10,    kDefaultColour, kDefaultColour, kGraphical,                               3},
            // Instructions panel
            {"Frame1", &frmMainQuiz2Controls::Frame1, nullptr, nullptr,
                10320, 8280,  2355,  1725,  kInherit,    kDefaultColour, kPanelGreen,    0,                                        -1,
                "Instructions"},
            {"Label1", Kind::Label, "Frame1", "Instructions",
                3360,  120,   1995,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"Text1_1", Kind::TextBox, "Frame1", kInstructions,
                120,   600,   8655,  5535,  kArial9,     kWhite,         kPanelGreen,    kMultiLine | kVScroll,                    10,
                "Points to keep in mind before playing"},
            {"Command2", &frmMainQuiz2Controls::Command2, "Frame1", "Cancel",
                6120,  6240,  1200,  325,   kArial10,    kDefaultColour, kDefaultColour, kGraphical,                               11},
            {"cmdContinue", &frmMainQuiz2Controls::cmdContinue, "Frame1", "Continue",
                7440,  6240,  1200,  325,   kArial10,    kDefaultColour, kDefaultColour, kGraphical,                               0},
            // Set-change panel
            {"frSetChange", &frmMainQuiz2Controls::frSetChange, nullptr, nullptr,
                10560, 1560,  8535,  6525,  kInherit,    kDefaultColour, kPanelGreen,    kHidden,                                  -1,
                "Score Summary"},
            {"Label5", &frmMainQuiz2Controls::Label5, "frSetChange", "Score Summary",
                3240,  0,     1995,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"lblSetFinish", &frmMainQuiz2Controls::lblSetFinish, "frSetChange", "Mashallah",
                120,   360,   8115,  270,   kArial12,    kWhite,         kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"Label3", &frmMainQuiz2Controls::Label3, "frSetChange", "Motivational Tip",
                3240,  1680,  1995,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"lblBooster", &frmMainQuiz2Controls::lblBooster, "frSetChange", "Mashallah",
                120,   2040,  8475,  270,   kArial12,    rgb(128, 255, 128), kDefaultColour, kAutoSize | kWordWrap,                -1},
            // The sets so far at a glance, in the band between the tip and the buttons.
            {"chtSetPoints", &frmMainQuiz2Controls::chtSetPoints, "frSetChange", nullptr,
                510,   4800,  7815,  1380,  kArial8,     kWhite,         kLime,          0,                                        -1},
            {"cmdWrongAnswers", &frmMainQuiz2Controls::cmdWrongAnswers, "frSetChange", "Show Wrong Answers",
                4320,  6360,  2040,  325,   kArial8,     kDefaultColour, kDefaultColour, kGraphical | kHidden,                     14},
            {"Command3", &frmMainQuiz2Controls::Command3, "frSetChange", "Exit",
                6480,  6360,  1080,  325,   kArial8,     kDefaultColour, kDefaultColour, kGraphical,                               13},
            {"Command1", &frmMainQuiz2Controls::Command1, "frSetChange", "Continue",
                7680,  6360,  960,   325,   kArial8,     kDefaultColour, kDefaultColour, kGraphical,                               12},
            // Review of the wrong answers, over the set-change panel's place;
            // the rows are stacked at run time under each word's picture.
            {"frWrongAnswers", &frmMainQuiz2Controls::frWrongAnswers, nullptr, nullptr,
                400,   925,   8835,  6765,  kInherit,    kDefaultColour, kPanelGreen,    kHidden,                                  -1,
                "Wrong Answers"},
            {"lblWrongTitle", Kind::Label, "frWrongAnswers", "Wrong Answers",
                3240,  0,     1995,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap,                    -1},
            {"lblWrongPage", &frmMainQuiz2Controls::lblWrongPage, "frWrongAnswers", "",
                120,   360,   8595,  255,   kArial9,     kWhite,         kDefaultColour, kCentred,                                 -1},
            {"imgWrongWord_0", {&frmMainQuiz2Controls::imgWrongWord, 0}, "frWrongAnswers", nullptr,
                4320,  720,   0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"lblWrongAnswer_0", {&frmMainQuiz2Controls::lblWrongAnswer, 0}, "frWrongAnswers", "",
                120,   1560,  8595,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"lblWrongExample_0", {&frmMainQuiz2Controls::lblWrongExample, 0}, "frWrongAnswers", "",
                120,   1860,  8595,  270,   kArial10,    kWhite,         kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"imgWrongWord_1", {&frmMainQuiz2Controls::imgWrongWord, 1}, "frWrongAnswers", nullptr,
                4320,  2520,  0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"lblWrongAnswer_1", {&frmMainQuiz2Controls::lblWrongAnswer, 1}, "frWrongAnswers", "",
                120,   3360,  8595,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"lblWrongExample_1", {&frmMainQuiz2Controls::lblWrongExample, 1}, "frWrongAnswers", "",
                120,   3660,  8595,  270,   kArial10,    kWhite,         kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"imgWrongWord_2", {&frmMainQuiz2Controls::imgWrongWord, 2}, "frWrongAnswers", nullptr,
                4320,  4320,  0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"lblWrongAnswer_2", {&frmMainQuiz2Controls::lblWrongAnswer, 2}, "frWrongAnswers", "",
                120,   5160,  8595,  285,   kArial12Bold, kYellow,       kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"lblWrongExample_2", {&frmMainQuiz2Controls::lblWrongExample, 2}, "frWrongAnswers", "",
                120,   5460,  8595,  270,   kArial10,    kWhite,         kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"cmdWrongPrevious", &frmMainQuiz2Controls::cmdWrongPrevious, "frWrongAnswers", "Previous",
                240,   6360,  1200,  325,   kArial8,     kDefaultColour, kLime,          kGraphical,                               16},
            {"cmdWrongNext", &frmMainQuiz2Controls::cmdWrongNext, "frWrongAnswers", "Next",
                1560,  6360,  1200,  325,   kArial8,     kDefaultColour, kLime,          kGraphical,                               17},
            {"cmdWrongBack", &frmMainQuiz2Controls::cmdWrongBack, "frWrongAnswers", "Back to Score Summary",
                6360,  6360,  2280,  325,   kArial8,     kDefaultColour, kLime,          kGraphical,                               15},
            // What the player chose, under each correct answer.
            {"lblWrongChoice_0", {&frmMainQuiz2Controls::lblWrongChoice, 0}, "frWrongAnswers", "",
                120,   1800,  8595,  255,   kArial10,    kChoicePink,    kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"lblWrongChoice_1", {&frmMainQuiz2Controls::lblWrongChoice, 1}, "frWrongAnswers", "",
                120,   3600,  8595,  255,   kArial10,    kChoicePink,    kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"lblWrongChoice_2", {&frmMainQuiz2Controls::lblWrongChoice, 2}, "frWrongAnswers", "",
                120,   5400,  8595,  255,   kArial10,    kChoicePink,    kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            // The practice round over the wrong answers, in the review's place;
            // the pictures and options are placed at run time under each other.
            {"cmdWrongPractise",  &frmMainQuiz2Controls::cmdWrongPractise,  "frWrongAnswers", "Practise These Words",
                3240,  6360,  2280,  325,   kArial8,     kDefaultColour, kLime,          kGraphical,                               18,
                nullptr, "An unscored round over the words of this review, each asked until answered right both ways: its meaning, then the word for it"},
            {"frPractice",        &frmMainQuiz2Controls::frPractice,          nullptr,        nullptr,
                400,   925,   8835,  6765,  kInherit,    kDefaultColour, kPanelGreen,    kHidden,                                  -1,
                "Practice"},
            {"lblPracticeTitle",  Kind::Label,          "frPractice",   "Practise These Words",
                120,   0,     8595,  285,   kArial12Bold, kYellow,       kDefaultColour, kCentred,                                 -1},
            {"lblPracticeLine",   &frmMainQuiz2Controls::lblPracticeLine,          "frPractice",   "",
                120,   360,   8595,  255,   kArial9,     kWhite,         kDefaultColour, kCentred,                                 -1},
            // A question that gives a meaning may take two lines.
            {"lblPracticeQuestion", &frmMainQuiz2Controls::lblPracticeQuestion,        "frPractice",   "What is the basic meaning of this word?",
                120,   720,   8595,  285,   kArial12Bold, kWhite,        kDefaultColour, kAutoSize | kWordWrap | kCentred,         -1},
            {"imgPracticeWord",   &frmMainQuiz2Controls::imgPracticeWord,          "frPractice",   nullptr,
                4320,  1120,  0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"imgPracticeClue",   &frmMainQuiz2Controls::imgPracticeClue,          "frPractice",   nullptr,
                3720,  2200,  0,     0,     kInherit,    kDefaultColour, kDefaultColour, 0,                                        -1},
            {"optPractice_0",     {&frmMainQuiz2Controls::optPractice, 0},   "frPractice",   "",
                960,   3600,  6900,  325,   kArial10,    kWhite,         kDefaultColour, 0,                                        20},
            {"optPractice_1",     {&frmMainQuiz2Controls::optPractice, 1},   "frPractice",   "",
                960,   4080,  6900,  325,   kArial10,    kWhite,         kDefaultColour, 0,                                        21},
            {"optPractice_2",     {&frmMainQuiz2Controls::optPractice, 2},   "frPractice",   "",
                960,   4560,  6900,  325,   kArial10,    kWhite,         kDefaultColour, 0,                                        22},
            {"optPractice_3",     {&frmMainQuiz2Controls::optPractice, 3},   "frPractice",   "",
                960,   5040,  6900,  325,   kArial10,    kWhite,         kDefaultColour, 0,                                        23},
            {"cmdPracticeNext",   &frmMainQuiz2Controls::cmdPracticeNext,  "frPractice",   "Next",
                7080,  5880,  1575,  375,   kArial10,    kDefaultColour, kLime,          kGraphical,                               19,
                nullptr, "On this panel the keys 1 to 4 choose an answer and the N key goes on"},
            {"lblPracticeEnd",    &frmMainQuiz2Controls::lblPracticeEnd,          "frPractice",   "",
                120,   2760,  8595,  600,   kArial12Bold, kYellow,       kDefaultColour, kWordWrap | kCentred | kHidden,           -1},
            {"cmdPracticeBack",   &frmMainQuiz2Controls::cmdPracticeBack,  "frPractice",   "&Back to Score Summary",
                6360,  6360,  2280,  325,   kArial8,     kDefaultColour, kLime,          kGraphical,                               24},
        },
        game::kHandCursor};
    // clang-format on
    return design;
}
