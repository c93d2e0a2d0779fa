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
// only words of its list. The score is worked out here from the answers seen,
// not read from the quiz. It also counts what it has seen, for the coverage.
class InvariantWatch : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 kMaxScore = 41684;

    // A new life of the program has just started.
    void programStarted();
    void beforeEvent();
    // What broke during the event, or the empty string.
    QString afterEvent();

    // How often each window, panel and view came on screen, and more.
    QMap<QString, int> seen() const { return seen_; }

private:
    struct Answer {
        int option;
        qint16 word;
        qint32 position;
        bool clueShown;
    };

    void followQuiz();
    void newRun();
    QString scoreAnswers();
    QString checkQuiz();
    QString checkListQuiz();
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

    QMap<QString, bool> shown_;
    QMap<QString, int> seen_;
};
