#pragma once
// Program structure: finding the programs of a source file and the checks on
// START, END, labels, program names, the START operand, text between programs
// and the placement of DC/DS lines.
//
// The entry points of the wide pipelines ("NaW", "NWW", "WP"), in the order
// the mode loop and the check driver run them:
//   chain  StartEnd10NWB()                 START and END present and in order
//   chain  StartEnd20NW()                  the split, the program records
//   chain  StartEndNWCS(i)                 per program: START/END labels
//   chain  IsAnySrcOutsideSartEndNWCS()    text between programs
//   chain  CkPrgNameNWCS(i)                per program: its name
//   chain  CkPrgNameDoubleNWBD()           duplicate names
//   driver Label35GNWCS(start, end)        label syntax (and duplicates)
//   driver DetDefLineNWCS(i)               DC/DS placement
//   address pass  CkStartAdrOperandWP/NW   the START operand
//   chain  CkLabelInUseNWBD()              unreferenced labels (notes)
//   chain  CkPrgNameInUseNWBD()            programs never called (warnings)
//
// The narrow pipelines ("AP", "NA") run the same families under their own
// names: StartEnd10NA, StartEnd20NA, StartEndNACS(i),
// IsAnySrcOutsideSartEndNACS, CkPrgNameNACS(i), CkPrgNameDoubleNABD,
// Label35GNACS(start, end), DetDefLineNACS(i), CkStartAdrOperandAP/NA,
// CkLabelInUseNABD and CkPrgNameInUseNABD.
//
// Each family is written once as a template over the line access of the
// storage it works on (model/line_access.h) and takes a description of the
// member: the pipeline it prints in, its layout choices and its table of
// texts.

#include "structure/between_programs.h"
#include "structure/def_line.h"
#include "structure/label_syntax.h"
#include "structure/label_uses.h"
#include "structure/program_names.h"
#include "structure/program_split.h"
#include "structure/start_end_labels.h"
#include "structure/start_end_presence.h"
#include "structure/start_end_spaces.h"
#include "structure/start_operand.h"
