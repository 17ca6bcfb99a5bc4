#pragma once
// The report's lines on the sound and the source of a name, each ending in
// "\r\n": "声调：", and only when there is something to say the warnings
// "谐音提示：" and "多音字提示：", which the report shows first, and the notes
// "音律提示：" and "出处：".
#include <string>
#include <vector>

#include "evaluation/SoundCheck.h"

namespace velorin {

struct SoundLinesOfName {
    std::string tones;
    std::vector<std::string> warnings;
    std::vector<std::string> notes;
};

SoundLinesOfName SoundLines(const SoundCheck& check);

// A warning of the sound: its label ("谐音提示：" or "多音字提示：") and its
// items joined by kReportItemSeparator.
struct SoundWarning {
    std::string_view label;
    std::string text;
};

// The warnings the name calls for, homophones first; none for a name that sounds well.
std::vector<SoundWarning> SoundWarnings(const SoundCheck& check);

// "范统 ≈ 饭桶（贬义）"; a weak match adds "，读音相近".
std::string HomophoneText(const HomophoneMatch& match);

// "谐音提示：" and the matches, without a line break; empty for none.
std::string HomophoneWarning(const std::vector<HomophoneMatch>& matches);

// "阴平", "阳平", "上声", "去声" or "轻声".
std::string_view ToneName(Tone tone);

// "平", "仄", or "轻" for a neutral syllable.
std::string_view MeterName(Tone tone);

// "青青子衿，悠悠我心。——《诗经·郑风·子衿》", "……——王维《相思》".
std::string SourceText(const ClassicalSource& source);

}  // namespace velorin
