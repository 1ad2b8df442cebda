#!/usr/bin/env python3
"""Checks a Windows build's export table against the exported classes.

Every public and protected member of every class marked PFD_API in the given
headers must be exported by the DLL, and the DLL must export nothing else: no
member of an internal engine, nothing in a namespace, no free function.

The declared members come from clang's syntax tree of the headers, parsed for
the Windows target so that the aux id type reads as it does there; the exports
come from the DLL's export table.  Both sides are compared as demangled names,
so a constructor's or destructor's variants count as one.

    windows-check-exports.py [--abi gnu|msvc] DLL HEADER_DIR [HEADER_DIR...]

--abi msvc checks the Microsoft C++ ABI build (cmake/clang-msvc-x86_64.cmake):
the headers are parsed for that target, with the C++ headers that build
compiles against, and the names are Microsoft decorated names.

Exits 1 and lists the differences when the two sides disagree.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys
import tempfile

TARGET = "x86_64-w64-mingw32"
MSVC_TARGET = "x86_64-pc-windows-msvc"
EXPORT_ATTR = "DLLExportAttr"
METHOD_KINDS = {"CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl"}
# Member templates reach a DLL only when explicitly instantiated, and friends
# are not members: neither is asked for.
SKIPPED_KINDS = {"FunctionTemplateDecl", "FriendDecl"}


def run(cmd, **kwargs):
    return subprocess.run(cmd, check=True, stdout=subprocess.PIPE, universal_newlines=True, **kwargs).stdout


def msvc_flags():
    """The target and headers of the Microsoft C++ ABI build."""
    gcc_dirs = sorted(glob.glob("/usr/lib/gcc/x86_64-w64-mingw32/*-posix"))
    cxx = gcc_dirs[-1] + "/include/c++" if gcc_dirs else ""
    return ["--target=" + MSVC_TARGET, "-fms-compatibility-version=19.29", "-nostdinc++",
            "-isystem", cxx, "-isystem", cxx + "/x86_64-w64-mingw32",
            "-isystem", "/usr/x86_64-w64-mingw32/include", "-D__STRICT_ANSI__"]


def syntax_tree(headers, clang, defines, abi="gnu"):
    """clang's JSON syntax tree of one translation unit including every header."""
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as tu:
        for header in headers:
            tu.write('#include "%s"\n' % os.path.abspath(header))
        tu_name = tu.name
    try:
        target = msvc_flags() if abi == "msvc" else ["--target=" + TARGET]
        cmd = [clang] + target + ["-std=c++17", "-fsyntax-only", "-Xclang", "-ast-dump=json"]
        cmd += ["-D" + d for d in defines]
        return json.loads(run(cmd + [tu_name]))
    finally:
        os.unlink(tu_name)


def has_body(node):
    return any(child.get("kind") == "CompoundStmt" for child in node.get("inner", []))


def is_exported_class(node):
    return (node.get("kind") == "CXXRecordDecl" and node.get("completeDefinition")
            and any(child.get("kind") == EXPORT_ATTR for child in node.get("inner", [])))


def required_members(record):
    """Mangled names of the members of an exported class that the DLL must
    define: public and protected, declared by hand, and not defined (or
    deleted, or defaulted) in the class itself, since a host compiles those
    from the header."""
    access = "public" if record.get("tagUsed") in ("struct", "union") else "private"
    required = []
    for member in record.get("inner", []):
        kind = member.get("kind")
        if kind == "AccessSpecDecl":
            access = member["access"]
            continue
        if access not in ("public", "protected") or member.get("isImplicit") or kind in SKIPPED_KINDS:
            continue
        if kind in METHOD_KINDS:
            if member.get("explicitlyDeleted") or member.get("explicitlyDefaulted") or has_body(member):
                continue
            required.append(member["mangledName"])
        elif kind == "VarDecl" and member.get("storageClass") == "static":
            # A static data member with its value in the class is a constant
            # the host's compiler folds in.
            if "init" in member or member.get("constexpr"):
                continue
            required.append(member["mangledName"])
    return required


def declared_interface(tree):
    """(names of the exported classes, mangled names of their required
    members, mangled names of the functions the headers define outside the
    classes)."""
    classes = set()
    required = []
    defined_in_headers = set()
    for node in tree.get("inner", []):
        if is_exported_class(node):
            classes.add(node["name"])
            required.extend(required_members(node))
        elif node.get("kind") in METHOD_KINDS and has_body(node) and "mangledName" in node:
            defined_in_headers.add(node["mangledName"])
    return classes, [name for name in required if name not in defined_in_headers]


def dll_exports(dll, objdump):
    """The names in the DLL's export table."""
    names = []
    in_table = False
    for line in run([objdump, "-p", dll]).splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            in_table = True
            continue
        if in_table:
            match = re.match(r"\s+\[\s*\d+\]\s+(\S+)", line)
            if not match:
                break
            names.append(match.group(1))
    return names


def owning_class(mangled):
    """The outermost scope of a mangled nested name (the class, for a member),
    or None for anything that is not a member of a named scope."""
    match = re.match(r"_ZN[rVKRO]*(\d+)", mangled)
    if not match:
        return None
    start = match.end()
    return mangled[start:start + int(match.group(1))]


def owning_class_msvc(decorated):
    """The outermost scope of a Microsoft decorated name: the last of the
    scopes that follow the name and close with @@, or None."""
    match = re.match(r"\?(\?_?.)?([^@?]*@)?((?:[^@?]+@)+)@", decorated)
    if not match:
        return None
    scopes = match.group(3).rstrip("@").split("@")
    if match.group(2) is None and match.group(1) is None:
        return None
    return scopes[-1]


def demangle(names, cxxfilt):
    if not names:
        return {}
    out = run([cxxfilt], input="\n".join(names) + "\n").splitlines()
    if len(out) > len(names):
        # llvm-undname echoes each name, then its reading and a blank line.
        out = [line for i, line in enumerate(out) if i % 3 == 1]
    return dict(zip(names, out))


def compare(classes, required, exports, cxxfilt, abi="gnu"):
    """The problems found, as lines for a person to read."""
    readable = demangle(sorted(set(required) | set(exports)), cxxfilt)
    exported = {readable[name] for name in exports}
    owner = owning_class_msvc if abi == "msvc" else owning_class
    problems = []
    for name in sorted(set(required), key=readable.get):
        if readable[name] not in exported:
            problems.append("missing from the DLL: " + readable[name])
    for name in sorted(set(exports), key=readable.get):
        if owner(name) not in classes:
            problems.append("exported but not a member of an exported class: " + readable[name])
    return problems


def check(dll, header_dirs, clang="clang++", objdump=TARGET + "-objdump", cxxfilt=TARGET + "-c++filt",
          defines=("PFDLAYOUT_BUILDING",), abi="gnu"):
    """(problems, summary line) for one DLL and the headers that declare its
    exported classes."""
    headers = sorted(os.path.join(d, f) for d in header_dirs for f in os.listdir(d) if f.endswith(".h"))
    classes, required = declared_interface(syntax_tree(headers, clang, defines, abi))
    if abi == "msvc":
        # The syntax tree names a destructor by its virtual-base form (??_D);
        # a class without virtual bases exports the destructor itself (??1).
        required = [re.sub(r"^\?\?_D(\w+)@@QEAAXXZ$", r"??1\1@@QEAA@XZ", name) for name in required]
    exports = dll_exports(dll, objdump)
    if not classes:
        return ["no exported class declared in " + " ".join(header_dirs)], ""
    if not exports:
        return ["no export in " + dll], ""
    problems = compare(classes, required, exports, cxxfilt, abi)
    summary = "exports of %s: %d classes, %d members declared, %d names exported, %d problems" % (
        os.path.basename(dll), len(classes), len(set(required)), len(exports), len(problems))
    return problems, summary


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("dll")
    parser.add_argument("header_dirs", nargs="+")
    parser.add_argument("--abi", choices=("gnu", "msvc"), default="gnu")
    parser.add_argument("--clang", default="clang++")
    parser.add_argument("--objdump", default=TARGET + "-objdump")
    parser.add_argument("--cxxfilt", default=None, help="the demangler (default: the ABI's own)")
    parser.add_argument("--define", action="append", default=["PFDLAYOUT_BUILDING"],
                        help="macro that makes the headers declare their classes dllexport")
    args = parser.parse_args()

    cxxfilt = args.cxxfilt or ("llvm-undname" if args.abi == "msvc" else TARGET + "-c++filt")
    problems, summary = check(args.dll, args.header_dirs, args.clang, args.objdump, cxxfilt, args.define, args.abi)
    for problem in problems:
        print(problem, file=sys.stderr)
    if summary:
        print(summary)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
