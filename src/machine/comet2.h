#pragma once
// Tcomet2: the simulated COMET2 with its virtual OS.
//
// One instance for the whole process, reached through pComet2
// (app/global_objects.cpp). The mode loops reset it before every assembly,
// the loaders fill Memory and AdrToLine, a runner executes the programs from
// address 0 and the dump writers read the final state.
//
// Every register, memory word and stack slot is held in an int. Depending on
// the instruction a register receives the signed 16-bit result (sign-
// extended), the unsigned one (zero-extended) or, for AND/OR/XOR, ST and POP,
// the int as it was held; readers take the low 16 bits where the instruction
// defines it. Addresses are always reduced to 16 bits before an access, so
// no access leaves Memory or the stack area.

#include <cstdint>
#include <memory>
#include <string_view>

#include "model/global_pointer.h"

class Tcomet2 {
public:
    static constexpr int kMemorySize = 65635;     // elements of Memory and RunKazu
    static constexpr int kAddressCount = 65536;   // addresses #0000-#FFFF
    static constexpr int kAdrToLineSize = 131270;
    static constexpr int kResetCount = 65545;     // elements Reset clears
    static constexpr int kRunCountScanEnd = 65035;  // addresses below the stack's 500 words
    static constexpr int kStackSlots = 510;
    static constexpr int kStackLimit = 500;       // PUSH and CALL use slots 1..500
    static constexpr int kStackTop = 0xFFFF;      // SP of an empty stack
    static constexpr int kFilenameSize = 255;

    // Memory limits of the runners.
    static constexpr int kLimitWide = 65000;  // Run3NW, Run3NA
    static constexpr int kLimitNH = 3500;     // Run3

    // Results that end a run.
    static constexpr int kStoreStop = 999;    // st511NW, st511
    static constexpr int kStackStop = 9999;   // Push (and CALL)
    static constexpr int kRetStop = 99;       // ret581

    Tcomet2();
    Tcomet2(const Tcomet2&) = delete;
    Tcomet2& operator=(const Tcomet2&) = delete;

    // Clears registers, flags, memory, counts, the stack and the file name;
    // keeps the language index.
    void Reset();
    // Largest execution count of addresses 0..65034, stored in MaxRunKazu.
    std::int64_t DetMaxRunKazu();
    // The same maximum; MaxRunKazuDigit := its decimal logarithm rounded to
    // the nearest integer (0 when nothing ran).
    int DetMaxRunKazuDigit();
    // Copies the source file name into Filename, cut to 254 bytes.
    void SetFilename(std::string_view name);

    // The runners: modes "NaW"/"NWW"/"WP", "AP"/"NA", and "NH". Each returns
    // 1 after the unregistered-code stop and 0 otherwise.
    int Run3NW();
    int Run3NA();
    int Run3();

    // Machine operations shared by the runners. During an instruction PR
    // holds the address after the instruction's first word.
    int Push();          // pushes EffectiveAdr; 0, or kStackStop
    int ret581();        // pops the return address into PR; 0, or kRetStop
    int sla550(int r);   // SLA of GR[r] by EffectiveAdr; 0
    // Virtual OS.
    int Svc(int n);      // SVC n (1 IN, 2 OUT); 0
    int SvcIn(int n);    // IN; 0
    int st511NW(int ea); // store check of an indexed ST, bound 65000; 0 or kStoreStop
    int st511(int ea);   // the same for mode "NH", bound 3500 and maxAdr

private:
    // The large tables, in memory of their own that starts zero and is
    // written only where a word changes, so that the pages of a table that a
    // run never touches cost no resident memory.
    struct Tables {
        int Memory[kMemorySize];
        std::int64_t RunKazu[kMemorySize];
        int AdrToLine[kAdrToLineSize];
    };
    struct FreeTables {
        void operator()(Tables* t) const noexcept;
    };
    std::unique_ptr<Tables, FreeTables> tables_;

public:
    // The machine's state: memory with its counts, registers and flags.
    int OS = 0;  // call depth of the virtual OS
    int (&Memory)[kMemorySize];
    std::int64_t (&RunKazu)[kMemorySize];  // executions per address
    std::int64_t MaxRunKazu = 0;
    int MaxRunKazuDigit = 0;
    int (&AdrToLine)[kAdrToLineSize];      // wide source line per address, -1 none
    int maxAdr = 0;                          // mode "NH": one past the last loaded word
    int maxStoredAdr = -1;                   // mode "NH": the highest address an indexed ST wrote at or
                                             // past maxAdr in the last run, -1 none
    int StackArea[kStackSlots] = {};         // slot k = stack address #FFFF - k
    int GR[8] = {};
    int PR = 0;
    int EffectiveAdr = 0;
    int SP = kStackTop;
    int Fovf = 0;
    int Fsign = 0;
    int Fzero = 0;
    int LangIndex = 0;  // 0 Japanese, otherwise English
    char Filename[kFilenameSize] = {};

    struct RunVariant;  // what tells the three runners apart (run_variant.h)

private:
    GlobalPointerGuard<Tcomet2> global_guard_;
    int Run(const RunVariant& variant);
    bool English() const { return LangIndex != 0; }
};

// The machine of the process (defined with the other long-lived objects).
extern Tcomet2* pComet2;
