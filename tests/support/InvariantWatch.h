// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <set>
#include <vector>

class frmLessons;
class frmMainQuiz2;

// Watches the program through everything a player does to it and says when
// something holds no more that always must: the score is what the answers
// earned and never above the most a run can score, the question position and
// its set label agree, no question scores twice, the windows keep to their
// lifecycle with one of them on screen until the end, and the list quiz asks
// only words of its list. Slips of the hand must not hurt either: never two
// message boxes at once, no button of a window acting while a box waits for
// an answer, no button beneath a panel pressed, no question passed over or answered unseen, and a
// digit pressed on an unanswered question in view answers it wherever the focus is. The score is
// worked out here from the answers seen, not read from the quiz. It also counts what it has seen,
// for the coverage.
class InvariantWatch : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 kMaxScore = 41684;

    InvariantWatch();

    // A new life of the program has just started.
    void programStarted();
    void beforeEvent();
    // What broke during the event, or the empty string.
    QString afterEvent();

    // How often each window, panel and view came on screen, and more.
    QMap<QString, int> seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Answer {
        int option;
        qint16 word;
        qint32 position;
        bool clueShown;
    };

    void followQuiz();
    void followButtons();
    bool questionInView() const;
    void newRun();
    QString scoreAnswers();
    QString checkQuiz();
    QString checkListQuiz();
    QString checkWordAsked(frmLessons& l, qint16 w);
    QString checkWindows();
    void countShown(const QString& what, bool shown);

    QPointer<frmMainQuiz2> quiz_;
    QPointer<frmLessons> lessons_;
    bool lessonsLoaded_ = false;

    // The run as worked out from the answers.
    qint32 score_ = 0;
    qint16 correct_ = 0;
    std::vector<qint16> wrongWords_;
    std::set<qint32> answered_;
    std::vector<Answer> pending_;

    // The quiz as it was before the event.
    QPointer<frmMainQuiz2> quizBefore_;
    qint32 positionBefore_ = 0;
    bool finalPanelBefore_ = false;
    std::array<QString, 4> captionsBefore_;

    // The last picture found to be the list quiz's word.
    qint64 checkedPicture_ = 0;
    qint16 checkedWord_ = 0;
    // The last options found to offer the word asked for, and that word.
    std::array<qint64, 4> checkedOptions_{};
    qint16 checkedWordAsked_ = 0;

    // Broken while the event ran, found by the filter or a button's signal.
    QString brokenDuring_;
    std::set<const QObject*> buttonsFollowed_;
    // A digit went to the quiz window while its unanswered question was in view.
    bool digitToAnswer_ = false;
    bool inViewBefore_ = false;

    QMap<QString, bool> shown_;
    QMap<QString, int> seen_;
};
