#pragma once

class BenchHarness;

// The benchmark check: runs the operations that have targets, measures in the
// same run what each is compared with (the sqlite3 shell on the same file
// running the statements the program runs, its single-row INSERTs with the
// triggers, VACUUM INTO; the program's start on an empty ledger), prints for
// each figure its value, reference, ratio, target and PASS or MISS, and
// returns 1 when a target is missed or a figure could not be measured.
int runCheck(BenchHarness &harness);
