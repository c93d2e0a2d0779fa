// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

// The program-wide word table and the two random choices made over it.
namespace Module1 {

// A table indexed from 1, read and written as t(i) like the other tables of the
// game; an index outside the bounds throws std::out_of_range.
template <class T>
class Table {
public:
    explicit Table(int upperBound = 0) : values_(upperBound) {}
    T& operator()(int i) { return values_[checked(i)]; }
    const T& operator()(int i) const { return values_[checked(i)]; }
    int ubound() const { return static_cast<int>(values_.size()); }
    bool exists() const { return !values_.isEmpty(); }

private:
    qsizetype checked(int i) const;
    QVector<T> values_;
};

extern Table<QString> strMeaning;
extern Table<qint16> intCount;
extern Table<QString> strExample;
extern Table<QString> strChoices;
// Created anew by every ShuffleOrder; does not exist before the first one.
extern Table<qint16> intOrder;

void LoadMeanings();
void LoadCounts();
void LoadExamples();
void LoadChoices();

// Reseeds the generator with the time of day and fills intOrder with a new
// random order of the word numbers 1 to 123.
void ShuffleOrder();

// The meaning of a random word from the slot's band (never the asked word's
// band), or the empty string for a word or slot out of range.
QString PickDistractor(qint16 intWord, qint16 intSlot);

// Another meaning from the band PickDistractor draws the slot from, with the
// generator continued rather than reseeded; word and slot must be in range.
QString RedrawDistractor(qint16 intWord, qint16 intSlot);

// The same draws, giving the word rather than its meaning (0 where
// PickDistractor gives the empty string), for a question that asks for words.
qint16 PickDistractorWord(qint16 intWord, qint16 intSlot);
qint16 RedrawDistractorWord(qint16 intWord, qint16 intSlot);

// Back to the state at program start: empty tables, no order.
void resetForTesting();

}  // namespace Module1
