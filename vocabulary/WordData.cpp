#include "vocabulary/WordData.h"

#include <array>
#include <stdexcept>

namespace vocabulary {
namespace {

// clang-format off
const std::array<WordRow, kWordCount> kRows = {{
    {"no", 1732,
     "There is no god except Allah.",
     "no:did not:will not:can not"},  // 1
    {"did not", 347,
     "He did neither beget, and nor, is He begotten. ",
     "did not:not :will not:can not"},  // 2
    {"will not", 104,
     "",
     ""},  // 3
    {"not, no, what", 2155,
     "",
     ""},  // 4
    {"not, other than", 147,
     "",
     ""},  // 5
    {"except", 666,
     "",
     ""},  // 6
    {"this", 225,
     "",
     ""},  // 7
    {"these", 46,
     "",
     ""},  // 8
    {"that", 427,
     "",
     ""},  // 9
    {"those", 204,
     "",
     ""},  // 10
    {"the one who", 304,
     "Who whispers into the chests/hearts of mankind",
     "the one who (male):the one who (female):this:that"},  // 11
    {"those who", 1080,
     "",
     ""},  // 12
    {"he", 481,
     "",
     ""},  // 13
    {"they", 444,
     "",
     ""},  // 14
    {"you", 81,
     "",
     ""},  // 15
    {"you all", 135,
     "",
     ""},  // 16
    {"I", 68,
     "",
     ""},  // 17
    {"we", 86,
     "",
     ""},  // 18
    {"she", 63,
     "",
     ""},  // 19
    {"his, him", 0,
     "1.  his Lord;  2.  created him;   3. for him",
     "his, him:their:your:my"},  // 20
    {"their, them", 0,
     "",
     ""},  // 21
    {"your, you (as object)", 0,
     "",
     ""},  // 22
    {"your, you", 0,
     "",
     ""},  // 23
    {"my", 0,
     "",
     ""},  // 24
    {"me", 0,
     "",
     ""},  // 25
    {"our, us", 0,
     "",
     ""},  // 26
    {"her", 0,
     "",
     ""},  // 27
    {"who?, the one who", 823,
     "(1).  Who is your Lord? (2) The best of you is the one who learns the Qur'an and teaches it (to others).",
     "Who?:how:when:where"},  // 28
    {"How?", 83,
     "",
     ""},  // 29
    {"when", 239,
     "",
     ""},  // 30
    {"when", 454,
     "",
     ""},  // 31
    {"after", 196,
     "",
     ""},  // 32
    {"then", 338,
     "",
     ""},  // 33
    {"near, have", 197,
     "",
     ""},  // 34
    {"for", 1367,
     "",
     ""},  // 35
    {"from", 3026,
     "",
     ""},  // 36
    {"with, about", 404,
     "",
     ""},  // 37
    {"with", 163,
     "",
     ""},  // 38
    {"in, with", 510,
     "",
     ""},  // 39
    {"in", 1658,
     "",
     ""},  // 40
    {"on", 1423,
     "",
     ""},  // 41
    {"to, toward", 736,
     "",
     ""},  // 42
    {"if, not", 628,
     "If Allah wills. ",
     "if, not:then:after:after"},  // 43
    {"indeed", 1297,
     "",
     ""},  // 44
    {"that", 576,
     "",
     ""},  // 45
    {"that indeed", 263,
     "Muhammad (pbuh) is) His slave and His Messenger.",
     "that:only:no:if"},  // 46
    {"only, but", 146,
     "",
     ""},  // 47
    {"if", 200,
     "",
     ""},  // 48
    {"O!", 150,
     "",
     ""},  // 49
    {"so that", 0,
     "",
     ""},  // 50
    {"surely", 0,
     "",
     ""},  // 51
    {"already", 409,
     "",
     ""},  // 52
    {"first", 82,
     "",
     ""},  // 53
    {"last", 40,
     "",
     ""},  // 54
    {"Intensely Merciful", 57,
     "",
     ""},  // 55
    {"Cherisher, sustainer, Lord", 970,
     "",
     ""},  // 56
    {"Most forgiving", 91,
     "Indeed You! Alone are the Oft-Forgiving the Most Merciful.",
     "Most Forgiving:Most Loving:Cherisher, sustainer:Most Merciful"},  // 57
    {"All-Knowing", 162,
     "",
     ""},  // 58
    {"All-Wise", 97,
     "",
     ""},  // 59
    {"excessive", 74,
     "",
     ""},  // 60
    {"Continually Merciful", 182,
     "",
     ""},  // 61
    {"Qur’an", 70,
     "",
     ""},  // 62
    {"earth", 461,
     "",
     ""},  // 63
    {"sky; heaven", 310,
     "",
     ""},  // 64
    {"messenger", 332,
     "",
     ""},  // 65
    {"prophet", 75,
     "",
     ""},  // 66
    {"Prophets of Allah", 127,
     "Names of the Prophets of Allah",
     "Prophets of Allah:names of Allah:attributes of Allah:angels of Allah"},  // 67
    {"Prophets of Allah", 152,
     "",
     ""},  // 68
    {"Prophets of Allah", 225,
     "",
     ""},  // 69
    {"Shaitaan, Satan", 88,
     "",
     ""},  // 70
    {"Pharaoh (an Egyptian  ruler)", 74,
     "Pharaoh (an Egyptian  ruler)",
     "an Egyptian  ruler:a Syrian ruler:an Arabian ruler:a Persian  ruler"},  // 71
    {"The hereafter", 115,
     "",
     ""},  // 72
    {"garden", 147,
     "",
     ""},  // 73
    {"Hell", 77,
     "",
     ""},  // 74
    {"torment, penalty, doom", 322,
     "",
     ""},  // 75
    {"fire", 145,
     "",
     ""},  // 76
    {"day", 393,
     "",
     ""},  // 77
    {"Allah (O Allah)", 2702,
     "",
     ""},  // 78
    {"One; any one", 85,
     "",
     ""},  // 79
    {"god ", 34,
     "",
     ""},  // 80
    {"book", 261,
     "",
     ""},  // 81
    {"angel", 88,
     "",
     ""},  // 82
    {"truth", 247,
     "",
     ""},  // 83
    {"praise, thanks", 43,
     "",
     ""},  // 84
    {"system of life; judgment", 92,
     "",
     ""},  // 85
    {"prayer", 83,
     "",
     ""},  // 86
    {"grace, bounty", 84,
     "",
     ""},  // 87
    {"good", 31,
     "",
     ""},  // 88
    {"good, better", 186,
     "",
     ""},  // 89
    {"soul", 293,
     "",
     ""},  // 90
    {"slave", 126,
     "",
     ""},  // 91
    {"human being", 65,
     "",
     ""},  // 92
    {"people, makind", 248,
     "",
     ""},  // 93
    {"people", 383,
     "",
     ""},  // 94
    {"world", 115,
     "",
     ""},  // 95
    {"path, way", 176,
     "",
     ""},  // 96
    {"path, way", 46,
     "",
     ""},  // 97
    {"world", 73,
     "",
     ""},  // 98
    {"wealth, money", 86,
     "",
     ""},  // 99
    {"to do", 105,
     "to do",
     "to do:to help:to fall:to open"},  // 100
    {"to open", 29,
     "",
     ""},  // 101
    {"to make", 346,
     "",
     ""},  // 102
    {"to help", 92,
     "",
     ""},  // 103
    {"to create", 248,
     "",
     ""},  // 104
    {"to disbelieve; to be ungrateful", 461,
     "",
     ""},  // 105
    {"to remember", 163,
     "",
     ""},  // 106
    {"to provide", 122,
     "",
     ""},  // 107
    {"to enter", 78,
     "",
     ""},  // 108
    {"to worship", 143,
     "",
     ""},  // 109
    {"to hit; to give an example", 58,
     "",
     ""},  // 110
    {"to wrong", 266,
     "",
     ""},  // 111
    {"to forgive", 95,
     "",
     ""},  // 112
    {"to be patient", 53,
     "",
     ""},  // 113
    {"to hear", 100,
     "",
     ""},  // 114
    {"to know", 518,
     "",
     ""},  // 115
    {"to work; to do; to act", 318,
     "(1).  Actions (are based) only on intentions.;   (2).  Which of you is better in deeds?",
     "to work; to do; to act:to come:to go:to know"},  // 116
    {"to have mercy on", 148,
     "",
     ""},  // 117
    {"to say", 1719,
     "",
     ""},  // 118
    {"to stand up", 55,
     "",
     ""},  // 119
    {"to be", 1361,
     "",
     ""},  // 120
    {"to call out", 197,
     "",
     ""},  // 121
    {"to will", 277,
     "",
     ""},  // 122
    {"to come", 236,
     "",
     ""},  // 123
}};
// clang-format on

}  // namespace

const WordRow& builtInWord(int n) {
    if (n < 1 || n > kWordCount) throw std::out_of_range("word number out of range");
    return kRows[static_cast<std::size_t>(n - 1)];
}

}  // namespace vocabulary
