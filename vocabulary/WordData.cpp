// SPDX-License-Identifier: GPL-3.0-or-later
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
     "never, will not",
     "will not:did not:not yet:can not"},  // 3
    {"not, no, what", 2155,
     "His wealth did not help him, nor what he earned.",
     "not, no, what:who:how:where"},  // 4
    {"not, other than", 147,
     "Not of those who have earned anger",
     "not, other than:only:like:before"},  // 5
    {"except", 666,
     "Except those who believe",
     "except:also:until:even"},  // 6
    {"this", 225,
     "So let them worship the Lord of this House.",
     "this:these:that:those"},  // 7
    {"these", 46,
     "Tell Me the names of these.",
     "these:this:those:they"},  // 8
    {"that", 427,
     "That is the Book, there is no doubt.",
     "that:this:these:who"},  // 9
    {"those", 204,
     "Those are the best of creation.",
     "those:these:that:they"},  // 10
    {"the one who", 304,
     "Who whispers into the chests/hearts of mankind",
     "the one who (male):the one who (female):this:that"},  // 11
    {"those who", 1080,
     "The path of those whom You have blessed",
     "those who:these :the one who:they"},  // 12
    {"he", 481,
     "Say: He is Allah, the One.",
     "he:she:they:you"},  // 13
    {"they", 444,
     "And of the Hereafter they are certain.",
     "they:we:he:you all"},  // 14
    {"you", 81,
     "O Allah, You are Peace, and from You is peace.",
     "you:I:he:we"},  // 15
    {"you all", 135,
     "Nor are you all worshippers of what I worship.",
     "you all:they:we:you two"},  // 16
    {"I", 68,
     "Nor am I a worshipper of what you worship.",
     "I:we:you:he"},  // 17
    {"we", 86,
     "Indeed, it is We who sent down the Reminder.",
     "we:I:they:you all"},  // 18
    {"she", 63,
     "Then indeed Paradise, it (she) is the abode.",
     "she:he:they:you"},  // 19
    {"his, him", 0,
     "1.  his Lord;  2.  created him;   3. for him",
     "his, him:their:your:my"},  // 20
    {"their, them", 0,
     "Who fed them against hunger",
     "their, them:his, him:our, us:her"},  // 21
    {"your, you (as object)", 0,
     "Your Lord has not left you.",
     "your, you (as object):my:his:our"},  // 22
    {"your, you", 0,
     "For you is your religion, and for me is my religion.",
     "your, you:their, them:my:our, us"},  // 23
    {"my", 0,
     "Glory be to my Lord, the Most Great.",
     "my:your:his:their"},  // 24
    {"me", 0,
     "And say: My Lord, increase me in knowledge.",
     "me:you:him:us"},  // 25
    {"our, us", 0,
     "Our Lord, give us good in this world",
     "our, us:my, me:your, you:their, them"},  // 26
    {"her", 0,
     "So her Lord accepted her with a good acceptance",
     "her:his:their:my"},  // 27
    {"who?, the one who", 823,
     "(1).  Who is your Lord? (2) The best of you is the one who learns the Qur'an and teaches it (to others).",
     "Who?:how:when:where"},  // 28
    {"How?", 83,
     "How can you disbelieve in Allah?",
     "How?:Who?:When?:Where?"},  // 29
    {"when", 239,
     "And when your Lord said to the angels",
     "when:where:how:then"},  // 30
    {"when", 454,
     "When the help of Allah comes, and the victory",
     "when:where:why:after"},  // 31
    {"after", 196,
     "after the clear proof came to them",
     "after:before:then:with"},  // 32
    {"then", 338,
     "Then no! You will come to know.",
     "then:also:never:until"},  // 33
    {"near, have", 197,
     "What you have comes to an end, and what is near Allah lasts.",
     "near, have:far, lack:under:behind"},  // 34
    {"for", 1367,
     "All praise is for Allah, the Lord of the worlds.",
     "for:from:on:in"},  // 35
    {"from", 3026,
     "From the evil of what He created",
     "from:to, toward:for:on"},  // 36
    {"with, about", 404,
     "Allah is pleased with them, and they are pleased with Him.",
     "with, about:for:under:before"},  // 37
    {"with", 163,
     "Indeed, Allah is with the patient.",
     "with:without:under:after"},  // 38
    {"in, with", 510,
     "In the name of Allah",
     "in, with:on:from:to"},  // 39
    {"in", 1658,
     "There is no compulsion in religion.",
     "in:on:from:for"},  // 40
    {"on", 1423,
     "Those are on guidance from their Lord.",
     "on:in:from:to"},  // 41
    {"to, toward", 736,
     "Indeed, we belong to Allah, and indeed to Him we will return.",
     "to, toward:from:on:in"},  // 42
    {"if, not", 628,
     "If Allah wills. ",
     "if, not:then:after:after"},  // 43
    {"indeed", 1297,
     "Indeed, with hardship comes ease.",
     "indeed:perhaps:never:only"},  // 44
    {"that", 576,
     "I bear witness that there is no god except Allah.",
     "that:if:then:when"},  // 45
    {"that indeed", 263,
     "Muhammad (pbuh) is) His slave and His Messenger.",
     "that:only:no:if"},  // 46
    {"only, but", 146,
     "The believers are only brothers.",
     "only, but:indeed:never:if"},  // 47
    {"if", 200,
     "If you knew with certain knowledge",
     "if:when:then:so that"},  // 48
    {"O!", 150,
     "Say: O disbelievers!",
     "O!:Alas!:Behold!:Indeed!"},  // 49
    {"so that", 0,
     "so that Allah may forgive you",
     "so that:surely:although:if"},  // 50
    {"surely", 0,
     "Indeed, mankind is surely in loss.",
     "surely:so that:then:if "},  // 51
    {"already", 409,
     "The believers have already succeeded.",
     "already:never:again:not yet"},  // 52
    {"first", 82,
     "He is the First and the Last.",
     "first:last:middle:next"},  // 53
    {"last", 40,
     "We believe in Allah and in the Last Day.",
     "last:first:middle:next"},  // 54
    {"Intensely Merciful", 57,
     "The Intensely Merciful, the Continually Merciful.",
     "Intensely Merciful:All-Hearing:All-Seeing:Most Generous"},  // 55
    {"Cherisher, sustainer, Lord", 970,
     "Say: I seek refuge in the Lord of mankind.",
     "Cherisher, sustainer, Lord:Creator:Judge:All-Hearing"},  // 56
    {"Most forgiving", 91,
     "Indeed You! Alone are the Oft-Forgiving the Most Merciful.",
     "Most Forgiving:Most Loving:Cherisher, sustainer:Most Merciful"},  // 57
    {"All-Knowing", 162,
     "Indeed You alone are the All-Hearing, the All-Knowing.",
     "All-Knowing:All-Wise:All-Hearing:All-Seeing"},  // 58
    {"All-Wise", 97,
     "And He is the All-Mighty, the All-Wise.",
     "All-Wise:All-Knowing:All-Mighty:All-Aware"},  // 59
    {"excessive", 74,
     "O Allah, I have wronged myself excessively.",
     "excessive:little, few:severe:weak"},  // 60
    {"Continually Merciful", 182,
     "And He is always merciful to the believers.",
     "Continually Merciful:All-Forgiving:Most Generous:All-Seeing"},  // 61
    {"Qur’an", 70,
     "And We have indeed made the Qur’an easy to remember.",
     "Qur’an:Torah:Gospel:Psalms"},  // 62
    {"earth", 461,
     "When the earth is shaken with its (final) quake.",
     "earth:sky:sea:mountain"},  // 63
    {"sky; heaven", 310,
     "When the sky breaks apart.",
     "sky; heaven:earth; land:sea; ocean:mountain; hill"},  // 64
    {"messenger", 332,
     "Muhammad is the Messenger of Allah.",
     "messenger:king:servant:witness"},  // 65
    {"prophet", 75,
     "Peace be upon you, O Prophet.",
     "prophet:king:judge:scholar"},  // 66
    {"Prophets of Allah", 127,
     "Names of the Prophets of Allah",
     "Prophets of Allah:names of Allah:attributes of Allah:angels of Allah"},  // 67
    {"Prophets of Allah", 152,
     "Names of the Prophets of Allah",
     "Prophets of Allah:names of Allah:attributes of Allah:angels of Allah"},  // 68
    {"Prophets of Allah", 225,
     "Names of the Prophets of Allah",
     "Prophets of Allah:names of Allah:attributes of Allah:angels of Allah"},  // 69
    {"Shaitaan, Satan", 88,
     "I seek refuge with Allah from Satan, the outcast.",
     "Shaitaan, Satan:angel:messenger:king"},  // 70
    {"Pharaoh (an Egyptian  ruler)", 74,
     "Pharaoh (an Egyptian  ruler)",
     "an Egyptian  ruler:a Syrian ruler:an Arabian ruler:a Persian  ruler"},  // 71
    {"The hereafter", 115,
     "But the hereafter is better and more lasting.",
     "The hereafter:this world:the grave:the past"},  // 72
    {"garden", 147,
     "In a lofty garden.",
     "garden:desert:river:house"},  // 73
    {"Hell", 77,
     "Indeed, Hell has been lying in wait.",
     "Hell:Paradise:the grave:the sea"},  // 74
    {"torment, penalty, doom", 322,
     "And protect us from the torment of the Fire.",
     "torment, penalty, doom:reward, prize, gift:mercy, pardon, grace:rest, ease, peace"},  // 75
    {"fire", 145,
     "A Fire, intensely hot.",
     "fire:water:light:wind"},  // 76
    {"day", 393,
     "Master of the Day of Judgment.",
     "day:night:month:year"},  // 77
    {"Allah (O Allah)", 2702,
     "Allah is the Greatest.",
     "Allah (O Allah):Lord (O Lord):Prophet (O Prophet):angel (O angel)"},  // 78
    {"One; any one", 85,
     "Say: He is Allah, the One.",
     "One; any one:two; a pair:all; every:some; a few"},  // 79
    {"god ", 34,
     "The God of mankind.",
     "god :idol:king:master"},  // 80
    {"book", 261,
     "That is the Book; there is no doubt in it.",
     "book:pen:page:letter"},  // 81
    {"angel", 88,
     "The angels and the Spirit come down in it.",
     "angel:jinn:king:star"},  // 82
    {"truth", 247,
     "And they urge one another to the truth.",
     "truth:falsehood:doubt:guess"},  // 83
    {"praise, thanks", 43,
     "All praise is for Allah.",
     "praise, thanks:glory, exaltation:forgiveness, pardon:remembrance, mention"},  // 84
    {"system of life; judgment", 92,
     "For you is your religion, and for me is my religion.",
     "system of life; judgment:wealth; property:knowledge; wisdom:tribe; nation"},  // 85
    {"prayer", 83,
     "And establish the prayer.",
     "prayer:fasting:charity:pilgrimage"},  // 86
    {"grace, bounty", 84,
     "This is from the grace of my Lord.",
     "grace, bounty:anger, wrath:fear, dread:trial, test"},  // 87
    {"good", 31,
     "Our Lord, give us good in this world.",
     "good:bad:harmful:useless"},  // 88
    {"good, better", 186,
     "Prayer is better than sleep.",
     "good, better:bad, worse:small, smaller:many, more"},  // 89
    {"soul", 293,
     "O soul that is at peace!",
     "soul:body:heart:eye"},  // 90
    {"slave", 126,
     "Glory be to the One who took His slave on a journey by night.",
     "slave:master:king:friend"},  // 91
    {"human being", 65,
     "Indeed, the human being is in loss.",
     "human being:animal:angel:jinn"},  // 92
    {"people, makind", 248,
     "Say: I seek refuge with the Lord of mankind.",
     "people, makind:angels:animals:jinn"},  // 93
    {"people", 383,
     "O my people, worship Allah.",
     "people:city:land:army"},  // 94
    {"world", 115,
     "But you prefer the life of this world.",
     "world:hereafter:heaven:grave"},  // 95
    {"path, way", 176,
     "And spend in the way of Allah.",
     "path, way:house, home:river, stream:tree, plant"},  // 96
    {"path, way", 46,
     "Guide us to the straight path.",
     "path, way:door, gate:wall, fence:roof, ceiling"},  // 97
    {"world", 73,
     "And We have not sent you except as a mercy to the worlds.",
     "world:star:sea:city"},  // 98
    {"wealth, money", 86,
     "Who gathers wealth and counts it over and over.",
     "wealth, money:children, sons:food, drink:land, farm"},  // 99
    {"to do", 105,
     "to do",
     "to do:to help:to fall:to open"},  // 100
    {"to open", 29,
     "Indeed, We have opened for you a clear victory.",
     "to open:to close:to enter:to write"},  // 101
    {"to make", 346,
     "Have We not made the earth a resting place?",
     "to make:to break:to find:to sell"},  // 102
    {"to help", 92,
     "If you help (the cause of) Allah, He will help you.",
     "to help:to harm:to leave:to fear"},  // 103
    {"to create", 248,
     "Read in the name of your Lord who created.",
     "to create:to destroy:to hide:to carry"},  // 104
    {"to disbelieve; to be ungrateful", 461,
     "Say: O disbelievers!",
     "to disbelieve; to be ungrateful:to believe; to be thankful:to obey; to follow:to repent; to return"},  // 105
    {"to remember", 163,
     "So remember Me; I will remember you.",
     "to remember:to forget:to write:to sleep"},  // 106
    {"to provide", 122,
     "And they spend out of what We have provided for them.",
     "to provide:to refuse:to steal:to borrow"},  // 107
    {"to enter", 78,
     "And enter My Garden.",
     "to enter:to go out:to sit:to run"},  // 108
    {"to worship", 143,
     "You alone we worship, and You alone we ask for help.",
     "to worship:to disobey:to sleep:to travel"},  // 109
    {"to hit; to give an example", 58,
     "And Allah gives examples for people.",
     "to hit; to give an example:to run; to escape:to sit; to rest:to eat; to drink"},  // 110
    {"to wrong", 266,
     "Our Lord, we have wronged ourselves.",
     "to wrong:to be just:to thank:to greet"},  // 111
    {"to forgive", 95,
     "My Lord, forgive me and my parents.",
     "to forgive:to punish:to blame:to forget"},  // 112
    {"to be patient", 53,
     "Indeed, Allah is with the patient.",
     "to be patient:to be angry:to be lazy:to be afraid"},  // 113
    {"to hear", 100,
     "Allah hears the one who praises Him.",
     "to hear:to see:to speak:to smell"},  // 114
    {"to know", 518,
     "And Allah knows, while you do not know.",
     "to know:to forget:to doubt:to deny"},  // 115
    {"to work; to do; to act", 318,
     "(1).  Actions (are based) only on intentions.;   (2).  Which of you is better in deeds?",
     "to work; to do; to act:to come:to go:to know"},  // 116
    {"to have mercy on", 148,
     "And say: My Lord, have mercy on them as they raised me when I was small.",
     "to have mercy on:to be angry with:to laugh at:to turn away from"},  // 117
    {"to say", 1719,
     "Say: I seek refuge with the Lord of the daybreak.",
     "to say:to go:to sit:to eat"},  // 118
    {"to stand up", 55,
     "Arise and warn!",
     "to stand up:to sit down:to lie down:to fall down"},  // 119
    {"to be", 1361,
     "To be.",
     "to be:to have:to go:to see"},  // 120
    {"to call out", 197,
     "Call on Me; I will answer you.",
     "to call out:to answer:to hide:to laugh"},  // 121
    {"to will", 277,
     "What Allah has willed.",
     "to will:to fear:to sleep:to refuse"},  // 122
    {"to come", 236,
     "When the help of Allah comes.",
     "to come:to go:to fall:to stay"},  // 123
}};
// clang-format on

}  // namespace

// Word numbers count from 1 and rows are stored from index 0, so word n is row n-1. Rows that
// share a meaning, such as the two "when" words, the two "that" words or the three "Prophets of
// Allah" rows, are told apart only by their number.
const WordRow& builtInWord(int n) {
    // Both ends are checked before indexing: 0, negative numbers and 124 and up throw
    // std::out_of_range, so the caller never gets a reference past the array.
    if (n < 1 || n > kWordCount) throw std::out_of_range("word number out of range");
    // n = 1 gives kRows[0], the row with meaning "no" and count 1732; n = 123 gives kRows[122],
    // "to come" with count 236.
    return kRows[static_cast<std::size_t>(n - 1)];
}

// Sums every row once, in table order; nothing is cached, so each call walks all 123 rows again.
int countTotal() {
    // Each count is a short, but the large counts alone pass 32767: 1732 + 2155 + 1080 + 1367 +
    // 3026 + 1658 + 1423 + 1297 + 2702 + 1719 + 1361 = 19520, and the other rows add well over
    // 13000 more. The total is therefore kept in an int.
    int total = 0;
    // Parts of words carry a count of 0 and add nothing, so only counted words raise the most a
    // run can score. The first four rows alone give 1732 + 347 + 104 + 2155 = 4338.
    for (const WordRow& row : kRows) total += row.count;
    return total;
}

}  // namespace vocabulary
