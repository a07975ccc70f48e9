#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes results files of a class on a picture, as the lesson's page saves them:
each pupil a file with two runs on the marks, missing some points more than others.

    class_results.py PICTURE FOLDER [PUPILS]
"""
import hashlib
import json
import os
import random
import sys
from datetime import datetime, timedelta, timezone

NAMES = ["Ana", "Luis", "María José", "Pablo", "Lucía", "Hugo", "Martina", "Daniel", "Sofía", "Álvaro",
         "Paula", "Mateo", "Julia", "Leo", "Carmen", "Manuel", "Valeria", "Adrián", "Elena", "Diego",
         "Noa", "Marcos", "Irene", "Javier", "Sara", "Iker", "Claudia", "Bruno", "Aitana", "Nicolás",
         "Olivia", "Gael", "Vega", "Izan", "Alba", "Enzo", "Lola", "Marco", "Nora", "Thiago"]


def points(picture):
    with open(os.path.splitext(picture)[0] + ".PTS", "rb") as f:
        text = f.read().decode("cp1252")
    names = []
    for line in text.splitlines():
        if not line.strip():
            continue
        name = line[1:line.index('"', 1)]
        if name and not name.startswith("*"):
            names.append(name)
    return names


def fingerprint(names):
    return hashlib.sha256("\x1f".join(sorted(names)).encode("utf-8")).hexdigest()


def run(picture, names, pupil, date, right_of):
    answers = []
    second = 0
    for name in random.sample(names, len(names)):
        second += random.randint(1, 3)
        right = random.random() < right_of(name)
        answer = name if right else random.choice([n for n in names if n != name] or [name])
        answers.append({"pregunta": name, "respuesta": answer, "acierto": answer == name, "segundo": second})
    hits = sum(a["acierto"] for a in answers)
    o = {"formato": "brisoll-resultados", "version": 1, "imagen": os.path.basename(picture),
         "huella": fingerprint(names), "alumno": pupil, "modo": "Con marcas",
         "fecha": date.isoformat(timespec="milliseconds").replace("+00:00", "Z"),
         "preguntas": len(names), "aciertos": hits, "porcentaje": int(hits / len(names) * 100),
         "segundos": second, "respuestas": answers}
    lines = ["brisoll-resultados", "1", o["imagen"], o["huella"], pupil, o["modo"], o["fecha"],
             str(o["preguntas"]), str(hits), str(o["porcentaje"]), str(second)]
    lines += ["\x1f".join([a["pregunta"], a["respuesta"], "1" if a["acierto"] else "0", str(a["segundo"])])
              for a in answers]
    digest = hashlib.sha256("\n".join(lines).encode("utf-8")).hexdigest().upper()
    o["codigo"] = digest[:4] + "-" + digest[4:8]
    return o


def main():
    picture, folder = sys.argv[1], sys.argv[2]
    pupils = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    random.seed(7)
    names = points(picture)
    hardness = {n: random.random() ** 2 for n in names}
    os.makedirs(folder, exist_ok=True)
    start = datetime(2026, 11, 2, 9, 0, tzinfo=timezone.utc)
    for i in range(pupils):
        pupil = NAMES[i % len(NAMES)] + ("" if i < len(NAMES) else f" {i // len(NAMES) + 1}")
        skill = random.uniform(0.55, 1.0)
        first = run(picture, names, pupil, start + timedelta(minutes=i), lambda n: skill * (1 - hardness[n]))
        second = run(picture, names, pupil, start + timedelta(days=1, minutes=i),
                     lambda n: min(1, skill * (1 - hardness[n]) + 0.3))
        o = dict(second)
        o["ejecuciones"] = [first, second]
        with open(os.path.join(folder, f"{i + 1:02d}.json"), "w", encoding="utf-8") as f:
            json.dump(o, f, ensure_ascii=False)


if __name__ == "__main__":
    main()
