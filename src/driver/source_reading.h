#pragma once
// The readers of the pipelines: each stamps the start of the read and reads
// the named source file into its mode's records. 0 when the file was read,
// 1 when not (the loop goes back to the top). The mode descriptions name
// them, so the mode loops and the assembly-only call read alike.

#include <string>

int ReadSourceA(const std::string& name);    // narrow records ("AP", "NA")
int ReadSourceW(const std::string& name);    // wide records, by the character code found ("NWW", "WP")
int ReadSourceAW(const std::string& name);   // read narrow, then widened ("NaW")
int ReadSourceChH(const std::string& name);  // the row tables of "NH"
