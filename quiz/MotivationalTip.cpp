// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/MotivationalTip.h"

#include <array>

namespace quiz {

// The tip table is built once, on the first call, and holds ten tips in the game's order. A valid
// `intSet` runs from 1 to 10 and picks index `intSet - 1`, so 1 gives the first tip and 10 the
// last. Because the value is a qint16, the subtraction cannot overflow.
QString MotivationalTip(qint16 intSet) {
    // clang-format off
    static const std::array<const char*, 10> kTips = {
        "Allah says in the Qur'an that He has revealed it: 'So that they may ponder over its verses, and that those endowed with understanding may receive admonition.'  To ponder its verses, one has to understand them first!  Therefore it is a MUST that we spend time to learn Arabic.  In addition to spending time on other means, you may continue playing this zenthar game again and again, till you learn the basic meaning of each word along with a simple example for it too.",
        "Allah says in the Qur'an repeatedly: 'And we have indeed made the Qur'an easy to understand and remember.' It is definitely the most interesting book too. This game is another interesting way to improve our relationship with the Qur'an by learning the meanings of the words.",
        "The Prophet (peace be upon him) said: 'The best of you is the one who learns the Qur'an and teaches it (to others)'.   So, of all the learning activities that you did so far, learning the Qur'an is the best in the sight of Allah.  If you are playing this game with the intention of learning Qur'anic words, you will be inshaAllah rewarded for this activity too.  So, don't give up and continue till the end.  If you don't score above 95%, play it again and again.  After all, shouldn't we learn each and every word of the Qur'an!",
        "Never forget to beg Allah continuously and sincerely: 'Rabbi Zidnee 'Ilmaa' (O My Rabb, Increase me in knowledge). The prayer shows our love, concern, and feelings towards Qur'an.  If we don't even ask Allah, it simply means that we don't even care about understanding Qur'an!   This begging along with our efforts inshaAllah will definitely bear fruits.   Mere prayer without effort is not a sincere prayer.  This game is one such activity where you can spend some time and effort and enjoy learning too.",
        "We ask Allah for guidance (ihdinas-siraatal-mustaqeem) in every Salah.  Guidance (in the sense of true knowledge) is there in the Qur'an.  Naturally, we should then look into Qur'an for it.  Otherwise, how can it be that we ask for something 30 to 40 times everyday (almost 50 times everyday in Ramadan) and yet we don't find any time to study the Qur'an.  Are we serious in our asking?  Spend some time learning the Qur'an too to show that you are really serious in this prayer.  Play this game too to learn as well as enjoy!  Repeat it till you score above 95%.",
        "While talking about His beloved slaves, Allah says that they do not take the Qur'anic verses like a 'deaf' and 'blind' person [Reference 20:73].   Make sure to understand the verses and take them to heart while you listen or read.  If we fail to plan to spend time for understanding Qur'an, we plan to remain, in a sense, 'deaf' and 'blind' for the rest of our lives!  Won't we like to be one of those beloved slaves to Allah?  Spend some time EVERYDAY to learn the Qur'an!",
        "Imagine your joy when you are able to know what Allah talked to you in every Salah (when you listen from Imam or when you recited yourself) or when you read the Qur'an!  Imagine Allah giving you solutions to your worries and thoughts through these recitations!  Will that not be the best part of the day! To reach that level, make sure you continue with learning Qur'anic Arabic.",
        "Ar-Rahmaanu 'Allamal Qur'an: Allah the Glorified has out of His infinite mercy blessed with this greatest gift of Qur'an.  He was so Kind to us to bless us with this Book which will guide us to success in this world and in the hereafter.  Shouldn't we spend some time learning each and every word of it! Especially those which occur tens or hundreds of times in the Qur'an.  This zenthar game is another way to teach those words.  Keep going and don't give up.  Play again and again.  Learn the words through the Word Lists given in this game itself.",
        "The Prophet pbuh was sent as a teacher of the Qur'an.  Who should then be his students?  Of course, we.  But each one of us has a standard answer,  'I am busy!'  In other words we are saying that:  'Everything else I do is more valuable and important than studying Qur'an!'  Astaghfirullah.  Is this how we VALUE our Prophet pbuh?  Spend some time to study the Qur'an every day!  And don't ever say, 'I am busy' when it comes to Qur'an.",
        "The frequently occurring words of the Qur'an are taught here (see the Word Lists) using daily recitations because these selections are a part of everyday practice; revision is ensured automatically; and whenever any of these words appear in a new context, it will be much easier to recall an example from these selections. Therefore you may try to play this game again and again till you know these words along with their examples thoroughly. This will help you not only in understanding the Qur'an but also understanding our daily recitations (in Salah and outside).",
    };
    // clang-format on
    if (intSet < 1 || intSet > 10) return QString();
    // Each call makes a new QString from the stored text. Any `intSet` below 1 or above 10,
    // including 0 and negative values, returns a null QString before the table is indexed, so the
    // caller gets nothing to show rather than a read outside the table.
    return QString::fromUtf8(kTips[intSet - 1]);
}

}  // namespace quiz
