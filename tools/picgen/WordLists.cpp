/*
 * Holds the fixed table of the fifteen word lists, each with its first and last word number, its
 * theme and its page size, indexed 0 to 14 for lists 1 to 15. The runs follow on without gaps,
 * each list starting one after the last word of the one before, from 1 to 123.
 */
#include "WordLists.h"

namespace picgen {

const std::array<WordList, kWordListCount>& wordLists() {
    // A function-local static, built on the first call; every call returns the same array.
    static const std::array<WordList, kWordListCount> kLists = {{
        {1, 12, "Negation, demonstratives and relative pronouns", {578, 415}},
        {13, 19, "Personal pronouns", {581, 244}},
        {20, 27, "Pronouns attached to the end of a word", {580, 432}},
        {28, 34, "Question and time words", {578, 372}},
        {35, 42, "Prepositions with attached pronouns", {576, 328}},
        {43, 52, "Particles", {581, 337}},
        {53, 64, "Attributes", {581, 417}},
        {65, 71, "Prophets and messengers", {581, 305}},
        {72, 77, "The hereafter", {581, 283}},
        {78, 83, "Creed", {581, 244}},
        {84, 89, "Praise, prayer, good", {581, 261}},
        {90, 99, "People, world", {582, 404}},
        {100, 109, "Verbs, first pattern group", {581, 424}},
        {110, 117, "Verbs, second pattern group", {580, 378}},
        {118, 123, "Verbs with weak letters", {579, 234}},
    }};
    return kLists;
}

}  // namespace picgen
