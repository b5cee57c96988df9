#pragma once

// The depth checks of a judgement file, written by this program or any
// other: its LAYER depths and its POINT depths, each section a table of its
// own. Places name the section ("LAYER", "POINT") and the record's number in
// it, counted from 1 as the tables of show count them; every warning is
// named, for a page that marks each row concerned.

#include "checks/depth_warnings.h"
#include "output/judgement_file_reader.h"

namespace kj {

inline constexpr char kLayerSection[] = "LAYER";
inline constexpr char kPointSection[] = "POINT";

// The LAYER warnings, then the POINT ones. A field is a depth when it holds
// a fixed-point number: the writer's form ("0000001.50", "-000001.50") or
// the sign after the zeros ("00000-1.50"), as other writers put it; any
// other filled field is no number.
DepthWarnings CheckJudgementDepths(const JudgementFileContents& contents);

}  // namespace kj
