"""The export check catches a DLL that lacks a member of an exported class or
that exports an internal one.  Each case builds a small DLL with the mingw-w64
compiler and runs the check on it.

    python3 -m unittest discover -s tests/windows -p '*_test.py'
"""

import importlib.util
import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "..", "..", "scripts", "windows-check-exports.py")
loader_spec = importlib.util.spec_from_file_location("check_exports", CHECKER)
check_exports = importlib.util.module_from_spec(loader_spec)
loader_spec.loader.exec_module(check_exports)

COMPILER = check_exports.TARGET + "-g++-posix"

HEADER = """
#if defined(BUILDING)
#define API __declspec(dllexport)
#else
#define API __declspec(dllimport)
#endif
typedef unsigned long AuxId;

class API CRecord {
public:
    int id;
    AuxId aux;
    static int shared;
    static const int kLimit = 4;
    CRecord();
    CRecord(int id, AuxId aux);
    CRecord(const CRecord&) = delete;
    CRecord& operator=(const CRecord&) = default;
    ~CRecord();
    int Id() const;
    AuxId Aux(AuxId fallback);
    int Inline() { return id; }
    int OutOfClassInline();
protected:
    int Shielded(int* values, int& count);
private:
    int Hidden();
};
inline int CRecord::OutOfClassInline() { return id; }

class Unexported {
public:
    int Anything();
};
"""

COMPLETE = """
#include "Record.h"
int CRecord::shared = 0;
CRecord::CRecord() : id(0), aux(0) {}
CRecord::CRecord(int i, AuxId a) : id(i), aux(a) {}
CRecord::~CRecord() {}
int CRecord::Id() const { return id; }
AuxId CRecord::Aux(AuxId fallback) { return aux ? aux : fallback; }
int CRecord::Shielded(int* values, int& count) { return values[0] + count; }
int CRecord::Hidden() { return 0; }
"""


class ExportCheck(unittest.TestCase):
    def problems(self, source):
        with tempfile.TemporaryDirectory() as work:
            headers = os.path.join(work, "include")
            os.mkdir(headers)
            with open(os.path.join(headers, "Record.h"), "w") as f:
                f.write(HEADER)
            with open(os.path.join(work, "lib.cpp"), "w") as f:
                f.write(source)
            dll = os.path.join(work, "record.dll")
            subprocess.run([COMPILER, "-std=c++17", "-DBUILDING", "-shared", "-I", headers, "-o", dll,
                            os.path.join(work, "lib.cpp")], check=True)
            problems, _ = check_exports.check(dll, [headers], defines=["BUILDING"])
            return problems

    def test_complete_library_passes(self):
        self.assertEqual(self.problems(COMPLETE), [])

    def test_undefined_public_protected_and_static_members_are_missing(self):
        source = COMPLETE
        for definition in ("int CRecord::shared = 0;\n", "CRecord::CRecord(int i, AuxId a) : id(i), aux(a) {}\n",
                           "int CRecord::Id() const { return id; }\n",
                           "int CRecord::Shielded(int* values, int& count) { return values[0] + count; }\n"):
            self.assertIn(definition, source)
            source = source.replace(definition, "")
        self.assertEqual(sorted(self.problems(source)), [
            "missing from the DLL: CRecord::CRecord(int, unsigned long)",
            "missing from the DLL: CRecord::Id() const",
            "missing from the DLL: CRecord::Shielded(int*, int&)",
            "missing from the DLL: CRecord::shared",
        ])

    def test_a_private_member_is_not_asked_for(self):
        source = COMPLETE.replace("int CRecord::Hidden() { return 0; }\n", "")
        self.assertEqual(self.problems(source), [])

    def test_internal_classes_namespaces_and_free_functions_must_not_be_exported(self):
        source = COMPLETE + """
int Unexported::Anything() { return 1; }
class __declspec(dllexport) CEngine { public: int Run(); };
int CEngine::Run() { return 2; }
namespace pfd {
class __declspec(dllexport) Grid { public: int Cell(int); };
int Grid::Cell(int i) { return i; }
__declspec(dllexport) int Helper(int i) { return i; }
}
extern "C" __declspec(dllexport) int plain_function(void) { return 3; }
"""
        self.assertEqual(sorted(self.problems(source)), [
            "exported but not a member of an exported class: CEngine::Run()",
            "exported but not a member of an exported class: pfd::Grid::Cell(int)",
            "exported but not a member of an exported class: pfd::Helper(int)",
            "exported but not a member of an exported class: plain_function",
        ])


class MsvcOwnerTest(unittest.TestCase):
    """The class a Microsoft decorated export belongs to, read from its name."""

    def test_owners(self):
        cases = {
            "?GetRoutedLine@CPfdGroup@@QEAAHHHHHHAEAHPEAH1@Z": "CPfdGroup",
            "??0CPfdDrawing@@QEAA@XZ": "CPfdDrawing",
            "??1CPfdBlock@@QEAA@XZ": "CPfdBlock",
            "??4CPfdSegment@@QEAAAEAV0@AEBV0@@Z": "CPfdSegment",
            "?searchStepDivisor@CPfdGroup@@2HA": "CPfdGroup",
            "?Vert@SegmentTable@CPfdDrawing@@SA?AU12@AEAV2@@Z": "CPfdDrawing",
            "?Cell@Grid@pfd@@QEAAHH@Z": "pfd",
            "?Helper@pfd@@YAHH@Z": "pfd",
            "plain_function": None,
            "??2@YAPEAX_K@Z": None,
        }
        for name, owner in cases.items():
            self.assertEqual(check_exports.owning_class_msvc(name), owner, name)


if __name__ == "__main__":
    unittest.main()
