#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A class's results, from the lesson page in a real browser to the teacher's
spreadsheet: three pupils answer a lesson of three points, each missing different
points, and one of them comes back under her name written another way. Their files
are imported at once, and the class's CSV is read back as a spreadsheet would: a
cell per pupil and point, the most missed point first, the weakest pupil first, a
pupil once however the name was typed, the first attempt counted.

Usage: class_check.py <brisoll> <picture> <work folder>
Exits 77 (skipped) when the browser or its driver is missing."""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import time
import unicodedata
from datetime import datetime
from pathlib import Path

SKIP = 77

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    print("SKIP python3-selenium is not installed")
    sys.exit(SKIP)

brisoll, picture, work = (Path(a) for a in sys.argv[1:4])
failures = []

# Far apart, so that a click on one ball can answer no other.
POINTS = {"Francia": (200, 200), "Bélgica": (640, 200), "España": (420, 520)}
# What each pupil clicks for each point asked, in the order they sit the test.
JOSE_AGAIN = unicodedata.normalize("NFD", " JOSÉ ")
SITTINGS = [
    ("Ana", {"Francia": "Bélgica", "Bélgica": "Bélgica", "España": "España"}),
    ("Luis", {"Francia": "España", "Bélgica": "Francia", "España": "España"}),
    ("José", {"Francia": "Francia", "Bélgica": "Bélgica", "España": "España"}),
    # Her second go misses what she first knew: the first attempt still counts.
    (JOSE_AGAIN, {"Francia": "España", "Bélgica": "Francia", "España": "Francia"}),
]


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


def run(*args, env=None):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, env=env, timeout=60)


def start_browser(downloads, profile):
    driver_path = shutil.which("chromedriver")
    browser_path = shutil.which("chromium")
    if not driver_path or not browser_path:
        print("SKIP chromium or chromium-driver is not installed")
        sys.exit(SKIP)
    options = webdriver.ChromeOptions()
    options.binary_location = browser_path
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
                 f"--user-data-dir={profile}", "--window-size=1280,800"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def wait_for(condition, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.05)
    return False


def text(driver, element_id):
    return driver.find_element(By.ID, element_id).get_attribute("textContent")


def ball_centre(driver, name):
    return driver.execute_script("""
        const puntos = JSON.parse(document.getElementById('leccion').textContent).imagenes[0].puntos;
        const i = puntos.findIndex((p) => p.nombre === arguments[0]);
        const r = document.querySelectorAll('.marcador')[i].getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", name)


def click_at(driver, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
    time.sleep(0.05)


def sit_test(driver, page, downloads, pupil, answers, number):
    """One pupil on a browser of her own: the test answered, the results saved."""
    driver.execute_script("localStorage.clear();")
    driver.get(page.as_uri())
    check(wait_for(lambda: driver.execute_script(
        "const i = document.getElementById('imagen'); return i.complete && i.naturalWidth > 0;")),
        f"the picture shows for {pupil!r}")
    driver.execute_script("const s = document.getElementById('selectorForma');"
                          "if (s) { s.value = 'Con marcas'; s.dispatchEvent(new Event('change')); }")
    driver.find_element(By.ID, "botonTest").click()
    check(driver.find_element(By.ID, "dialogoNombre").get_attribute("open") is not None,
          f"the page asks {pupil!r} her name")
    driver.execute_script("document.getElementById('cajaAlumno').value = arguments[0];", pupil)
    driver.find_element(By.ID, "botonAceptarNombre").click()
    time.sleep(0.1)
    for n in range(len(POINTS)):
        asked = text(driver, "cartel")
        check(asked in answers, f"{pupil!r}'s question {n + 1} asks a point of the lesson: {asked!r}")
        if asked not in answers:
            return None
        click_at(driver, *ball_centre(driver, answers[asked]))
    right = sum(asked == clicked for asked, clicked in answers.items())
    check(text(driver, "cifraAciertos") == str(right), f"{pupil!r} gets {right} right on the page")
    for old in downloads.glob("*.json"):
        old.unlink()
    driver.find_element(By.ID, "botonGuardarResultados").click()
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          f"{pupil!r}'s results are saved")
    saved = next(downloads.glob("*.json"), None)
    if saved is None:
        return None
    # The teacher's folder of the class's files, as the pupils sent them.
    kept = work / "clase" / f"{number} {saved.name}"
    shutil.move(saved, kept)
    return kept


def main():
    shutil.rmtree(work, ignore_errors=True)
    downloads = work / "descargas"
    lesson = work / "leccion"
    for folder in (work, downloads, lesson, work / "clase"):
        folder.mkdir(parents=True, exist_ok=True)
    shutil.copy(picture, lesson / "europa.gif")
    (lesson / "europa.PTS").write_bytes("".join(
        f'"{n}",{x},{y}\r\n' for n, (x, y) in POINTS.items()).encode("cp1252"))
    # Dates in the CSV are the teacher's local time; UTC keeps them comparable to the files'.
    env = dict(os.environ, BRISOLL_HISTORIAL=str(work / "historial.sqlite"), TZ="UTC",
               XDG_CONFIG_HOME=str(work / "config"), XDG_DATA_HOME=str(work / "datos"))
    page = work / "leccion.html"
    exported = run(brisoll, "--exportar-pagina-web", lesson / "europa.gif", page, env=env)
    check(exported.returncode == 0, f"the page is exported: {exported.stderr}")

    driver = start_browser(downloads, work / "perfil")
    files = []
    try:
        for number, (pupil, answers) in enumerate(SITTINGS, 1):
            files.append(sit_test(driver, page, downloads, pupil, answers, number))
    finally:
        driver.quit()
    if None in files:
        return
    check(json.loads(files[3].read_text(encoding="utf-8"))["alumno"].strip() == JOSE_AGAIN.strip(),
          "the second file carries the name as typed the second time")

    imported = run(brisoll, "--importar-resultados", lesson / "europa.gif", *files, env=env)
    check(imported.returncode == 0 and "Resultados nuevos: 4. Ya importados antes: 0." in imported.stdout,
          f"the four files are imported at once: {imported.stdout} {imported.stderr}")
    spreadsheet = work / "clase.csv"
    exported = run(brisoll, "--exportar-clase", lesson / "europa.gif", spreadsheet, env=env)
    check(exported.returncode == 0 and "3 alumnos, 3 puntos." in exported.stdout,
          f"the class is exported as three pupils on three points: {exported.stdout} {exported.stderr}")
    raw = spreadsheet.read_bytes()
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    print("\n".join(",".join(r) for r in rows))

    # Francia missed first time by two of three, Bélgica by one, España by none.
    check(rows[0] == ["Alumno", "Francia", "Bélgica", "España", "Porcentaje", "Fecha"],
          f"the header names the points, the most missed first: {rows[0]}")
    # The weakest pupil first; José once, as she first wrote it, on her first go. The
    # share is rounded, unlike a test's score, which is floored.
    wanted = [["Luis", "0", "0", "1", "33"], ["Ana", "0", "1", "1", "66"], ["José", "1", "1", "1", "100"]]
    check([r[:5] for r in rows[1:]] == wanted, f"the cells and the order of the pupils: {[r[:5] for r in rows[1:]]}")
    last = {}
    for f in files:
        data = json.loads(f.read_text(encoding="utf-8"))
        key = unicodedata.normalize("NFC", data["alumno"]).strip().casefold()
        last[key] = max(last.get(key, ""), data["fecha"])
    for r in rows[1:]:
        when = last.get(r[0].casefold())
        wanted_date = (datetime.fromisoformat(when.replace("Z", "+00:00")).strftime("%Y-%m-%d %H:%M")
                       if when else None)
        check(len(r) == 6 and r[5] == wanted_date, f"{r[0]}'s date is her last run's: {r[5:]} {wanted_date}")

    again = run(brisoll, "--importar-resultados", lesson / "europa.gif", *files, env=env)
    check(again.returncode == 0 and "Resultados nuevos: 0. Ya importados antes: 4." in again.stdout,
          f"importing the class again adds nothing: {again.stdout} {again.stderr}")


main()
if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("all checks passed")
