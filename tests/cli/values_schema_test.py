#!/usr/bin/python3
"""Every command's values (batch --values, and the plain form's --json) validate
against its JSON Schema in docs/schemas, checked with python3-jsonschema: the
schemas are documents for the users' own tools, and the same library those
tools reach for reads them here.

usage: values_schema_test.py KESTRANE_CALC SCHEMA_DIR RECORDS_DIR
"""

import json
import pathlib
import subprocess
import sys

import jsonschema


def commands(calc):
    """The calculators' commands the help lists (batch, completions and ledger aside), and the match model's batch commands."""
    help_text = subprocess.run([calc, "--help"], capture_output=True, text=True, check=True).stdout
    names, listing = [], False
    for line in help_text.splitlines():
        if line.strip().lower().startswith("subcommands"):
            listing = True
        elif listing and line.startswith("  ") and line.strip():
            names.append(line.split()[0])
        elif listing and not line.strip():
            break
    # model is a group; its commands that run record by record are batch commands of their own.
    return [name for name in names if name not in ("batch", "completions", "model", "ledger")] + ["markets", "from-odds"]


def main():
    calc, schema_dir, records_dir = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    failures = []
    names = commands(calc)
    if not names:
        failures.append("the help lists no commands")
    for name in names:
        schema_path = schema_dir / f"{name}.schema.json"
        records_path = records_dir / f"{name}.jsonl"
        if not schema_path.exists() or not records_path.exists():
            failures.append(f"{name}: no schema or no records ({schema_path}, {records_path})")
            continue
        schema = json.loads(schema_path.read_text())
        jsonschema.Draft202012Validator.check_schema(schema)
        validator = jsonschema.Draft202012Validator(schema)
        records = records_path.read_text()
        run = subprocess.run([calc, "--separator", ".", "batch", "--values", name], input=records,
                             capture_output=True, text=True)
        lines = run.stdout.splitlines()
        if len(lines) != len(records.splitlines()):
            failures.append(f"{name}: {len(records.splitlines())} records gave {len(lines)} lines")
        results = 0
        for record, line in zip(records.splitlines(), lines):
            value = json.loads(line)
            results += "error" not in value or len(value) > 1
            for error in validator.iter_errors(value):
                failures.append(f"{name} {record}: {error.message}")
            # The plain form's --json writes the same object for the same fields.
            fields = json.loads(record)
            if name == "convert" and fields:
                plain = subprocess.run([calc, "--separator", ".", name, "--json", "--", fields[0]],
                                       capture_output=True, text=True).stdout
                if json.loads(plain) != value:
                    failures.append(f"{name} --json {fields[0]}: {plain.strip()} is not {line}")
        if results == 0:
            failures.append(f"{name}: no record gave a result, only errors")
    for failure in failures:
        print(failure)
    print(f"{len(names)} commands checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
