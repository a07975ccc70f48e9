#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported lesson page in a real browser with the network cut: a pupil plays a
test by clicking known points right and wrong, the counters and results follow the
program's rules, and the saved results import into a fresh history once.

The glossary page too: the search finds terms as the program does, and the quiz
scores typed answers by its rules.

Usage: browser_check.py <brisoll> <picture> <work folder> <screenshots folder>
                        <glossary page writer> <definitions file>
Exits 77 (skipped) when the browser or its driver is missing."""

import json
import math
import os
import shutil
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

SKIP = 77
TEST_FINALIZADO = "Test  Finalizado"
# A name that would run if the page ever put it in as markup.
HOSTILE_NAME = '<img src=x onerror="window.hackeado=1">Ana<script>window.hackeado=2</script>'

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
except ImportError:
    print("SKIP python3-selenium is not installed")
    sys.exit(SKIP)

brisoll, picture, work, screens, glossary_writer, glossary = (Path(a) for a in sys.argv[1:7])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


def percentage(right, asked):
    # Divided first, then multiplied, then floored, as the program does.
    return math.floor(right / asked * 100)


def owl_for(percent, right):
    if not right:
        return 4 if percent < 30 else 3 if percent < 70 else 2
    return 0 if percent >= 80 else 1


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
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                           {"offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def text(driver, element_id):
    # As the page holds it: the rendered text would fold the two spaces of the end.
    return driver.find_element(By.ID, element_id).get_attribute("textContent")


def wait_for(condition, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.05)
    return False


def screenshot(driver, width, height, name):
    # The page's own size, whatever the browser's frame around it takes.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    time.sleep(0.3)
    driver.save_screenshot(str(screens / name))
    box = driver.execute_script("""
        const v = document.getElementById('vista').getBoundingClientRect();
        const i = document.getElementById('imagen').getBoundingClientRect();
        return {vl: v.left, vt: v.top, vw: v.width, vh: v.height, il: i.left, it: i.top, iw: i.width, ih: i.height,
                ww: window.innerWidth, wh: window.innerHeight,
                sw: document.documentElement.scrollWidth, sh: document.documentElement.scrollHeight};""")
    # The picture fits the view, touching two of its sides, and nothing spills over the window.
    inside = (box["il"] >= box["vl"] - 1 and box["it"] >= box["vt"] - 1
              and box["il"] + box["iw"] <= box["vl"] + box["vw"] + 1
              and box["it"] + box["ih"] <= box["vt"] + box["vh"] + 1)
    fills = abs(box["iw"] - box["vw"]) <= 2 or abs(box["ih"] - box["vh"]) <= 2
    check(inside and fills, f"{name}: the picture fills its view without being cut ({box})")
    check(box["sw"] <= box["ww"] and box["sh"] <= box["wh"], f"{name}: nothing spills out of the window ({box})")


def main():
    shutil.rmtree(work, ignore_errors=True)
    downloads = work / "descargas"
    for folder in (work, downloads, screens):
        folder.mkdir(parents=True, exist_ok=True)
    page = work / "leccion.html"
    exported = run(brisoll, "--exportar-pagina-web", picture, page)
    check(exported.returncode == 0, f"the page is exported: {exported.stderr}")
    pictures = sum(p.stat().st_size for p in picture.parent.glob("*.gif"))
    check(page.stat().st_size <= pictures * 1.37 + 300 * 1024,
          f"the page ({page.stat().st_size} bytes) keeps within its pictures' bytes x 1.37 + 300 KB")

    glossary_page = work / "glosario.html"
    written = run(glossary_writer, glossary, glossary_page)
    check(written.returncode == 0, f"the glossary page is written: {written.stderr}")

    driver = start_browser(downloads, work / "perfil")
    try:
        play(driver, page, downloads)
        quiz(driver, glossary_page)
    finally:
        network_and_console(driver)
        driver.quit()


def play(driver, page, downloads):
    driver.get(page.as_uri())
    check(wait_for(lambda: driver.execute_script(
        "const i = document.getElementById('imagen'); return i.complete && i.naturalWidth > 0;")),
        "the picture shows")
    screenshot(driver, 390, 844, "pagina-telefono.png")
    screenshot(driver, 1280, 800, "pagina-escritorio.png")
    lesson = driver.execute_script("return JSON.parse(document.getElementById('leccion').textContent);")
    points = lesson["imagenes"][0]["puntos"]
    plain = [p["nombre"] for p in points if not p["nombre"].startswith("*")]

    # A point's text, from the picture's own definitions or the common ones.
    madrid = next(i for i, p in enumerate(points) if p["nombre"] == "Madrid")
    driver.find_elements(By.CSS_SELECTOR, ".marcador")[madrid].click()
    check(text(driver, "cartel") == "Madrid", "a click on a point names it")
    check(driver.find_element(By.ID, "dialogoTexto").get_attribute("open") is not None
          and "Capital de España" in text(driver, "cuerpoTexto"), "a click on a point shows its text")
    driver.find_element(By.ID, "botonCerrarTexto").click()

    driver.find_element(By.ID, "botonTest").click()
    driver.find_element(By.ID, "cajaAlumno").send_keys(HOSTILE_NAME)
    driver.find_element(By.ID, "botonAceptarNombre").click()
    check(wait_for(lambda: text(driver, "cartel") in plain), "the first question names a plain point")
    markers = driver.find_elements(By.CSS_SELECTOR, ".marcador")
    links_hidden = all(not markers[i].is_displayed() for i, p in enumerate(points) if p["nombre"].startswith("*"))
    check(links_hidden, "link points leave the picture during a test")
    screenshot(driver, 390, 844, "pagina-telefono-test.png")
    screenshot(driver, 1280, 800, "pagina-escritorio-test.png")

    asked_names = []
    right = 0
    expected = []
    for n in range(1, len(plain) + 1):
        asked = text(driver, "cartel")
        check(text(driver, "cifraPregunta") == str(n), f"question {n} is numbered {n}")
        asked_names.append(asked)
        target = next(i for i, p in enumerate(points) if p["nombre"] == asked)
        # Every third answer is wrong: the pupil clicks another plain point.
        answer_right = n % 3 != 0
        if answer_right:
            clicked = target
        else:
            clicked = next(i for i, p in enumerate(points)
                           if p["nombre"] in plain and p["nombre"] != asked)
        ActionChains(driver).move_to_element(markers[clicked]).click().perform()
        right += answer_right
        percent = percentage(right, n)
        expected.append((asked, points[clicked]["nombre"], answer_right))
        check(text(driver, "cifraAciertos") == str(right), f"after answer {n} the right answers read {right}")
        check(text(driver, "cifraPorcentaje") == str(percent), f"after answer {n} the percentage reads {percent}")
        owl = driver.find_element(By.ID, "buho").get_attribute("src")
        check(owl == lesson["buhos"][owl_for(percent, answer_right)], f"after answer {n} the owl is the rules' one")
        ball = markers[target].value_of_css_property("background-image")
        colour = lesson["bolas"]["azul" if answer_right else "roja"]
        check(colour[:64] in ball and (colour == lesson["bolas"]["azul"]) == answer_right,
              f"after answer {n} the asked point is {'blue' if answer_right else 'red'}")
    check(sorted(asked_names) == sorted(plain), "every plain point is asked once and no link point")
    check(text(driver, "cartel") == TEST_FINALIZADO, "the last answer finishes the test")
    seconds = text(driver, "cifraSegundos")
    time.sleep(1.2)
    check(text(driver, "cifraSegundos") == seconds, "the seconds stop once the test is finished")
    ActionChains(driver).move_to_element(markers[0]).click().perform()
    check(text(driver, "cifraAciertos") == str(right), "a click after the end changes nothing")

    results = driver.find_element(By.ID, "dialogoResultados")
    check(results.get_attribute("open") is not None, "the results list opens at the end")
    lines = [li.text for li in driver.find_elements(By.CSS_SELECTOR, "#listaRespuestas li")]
    check(len(lines) == len(plain), "the results list has a line per question")
    for line, (asked, clicked, ok) in zip(lines, expected):
        wanted = f"{asked}: acierto" if ok else f"{asked}: fallo, {clicked}"
        check(line.startswith(wanted), f"the results line '{line}' begins '{wanted}'")
    check(HOSTILE_NAME in text(driver, "tituloResultados"), "the pupil's name shows as typed, as text")
    check(driver.execute_script("return window.hackeado === undefined && "
                                "document.querySelectorAll('#dialogoResultados img').length === 0;"),
          "the markup in the pupil's name never runs")
    code = text(driver, "codigoResultados").split()[-1]

    driver.find_element(By.ID, "botonGuardarResultados").click()
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          "the results file is saved")
    saved = next(downloads.glob("*.json"), None)
    if saved is None:
        return
    check("<" not in saved.name and "/" not in saved.name, f"the file's name '{saved.name}' is safe")
    data = json.loads(saved.read_text(encoding="utf-8"))
    check(data["codigo"] == code, "the file holds the code the page showed")
    check(data["alumno"] == HOSTILE_NAME and data["preguntas"] == len(plain) and data["aciertos"] == right,
          "the file holds the pupil and the counts")
    import_twice(saved, len(plain), right)


def import_twice(saved, asked, right):
    history = work / "historial.sqlite"
    env = dict(os.environ, BRISOLL_HISTORIAL=str(history))
    first = run(brisoll, "--importar-resultados", picture, saved, env=env)
    check(first.returncode == 0 and "Resultados nuevos: 1. Ya importados antes: 0." in first.stdout,
          f"the first import stores the run: {first.stdout} {first.stderr}")
    counts_query = ("SELECT e.alumno, e.preguntas, e.aciertos, e.porcentaje, COUNT(r.orden), SUM(r.acierto) "
                    "FROM ejecucion e JOIN respuesta r ON r.ejecucion = e.id WHERE e.origen = 1 GROUP BY e.id")
    with sqlite3.connect(history) as db:
        rows = db.execute(counts_query).fetchall()
    check(rows == [(HOSTILE_NAME, asked, right, percentage(right, asked), asked, right)],
          f"the history holds the run with the same counts: {rows}")
    second = run(brisoll, "--importar-resultados", picture, saved, env=env)
    check(second.returncode == 0 and "Resultados nuevos: 0. Ya importados antes: 1." in second.stdout,
          f"the second import stores nothing: {second.stdout} {second.stderr}")
    with sqlite3.connect(history) as db:
        check(db.execute(counts_query).fetchall() == rows, "the second import changes nothing")


def value(driver, element_id):
    return driver.find_element(By.ID, element_id).get_property("value")


def quiz(driver, page):
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    driver.get(page.as_uri())
    entries = driver.execute_script("return JSON.parse(document.getElementById('datosGlosario').textContent).entradas;")
    check(len(entries) > 3, "the glossary page holds the glossary")
    by_definition = {e["definicion"]: e["termino"] for e in entries}

    search = driver.find_element(By.ID, "cajaTermino")
    search.send_keys("cor")
    selected = driver.find_elements(By.CSS_SELECTOR, "#listaTerminos button[aria-selected='true']")
    check([b.text for b in selected] == ["Cordillera"], "typing 'cor' selects the first term that begins so")
    check(value(driver, "cajaDefinicion").startswith("Serie de montañas"), "the selected term's definition shows")
    search.send_keys("x")
    check(value(driver, "cajaDefinicion") == "", "a search that finds nothing empties the definition")

    driver.find_element(By.ID, "botonTest").click()
    answer = driver.find_element(By.ID, "cajaRespuesta")
    right = 0
    for n in range(1, len(entries) + 1):
        term = by_definition[value(driver, "cajaDefinicion")]
        check(text(driver, "cifraPregunta") == str(n), f"quiz question {n} is numbered {n}")
        # Odd questions right in lower case, which counts; even ones with a space after, which does not.
        answer_right = n % 2 == 1
        answer.send_keys((term.lower() if answer_right else term + " ") + "\n")
        right += answer_right
        check(text(driver, "cifraAciertos") == str(right), f"after quiz answer {n} the right answers read {right}")
        check(text(driver, "cifraPorcentaje") == str(percentage(right, n)),
              f"after quiz answer {n} the percentage reads {percentage(right, n)}")
        check(text(driver, "correccion") == ("" if answer_right else term),
              f"after quiz answer {n} the correction shows the term only when wrong")
    check(value(driver, "cajaDefinicion") == " Test  Finalizado", "the quiz ends after every entry")
    answer.send_keys("x\n")
    check(text(driver, "cifraAciertos") == str(right), "Enter after the end changes nothing")
    screenshot_page(driver, 390, 844, "glosario-telefono.png")


def screenshot_page(driver, width, height, name):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    time.sleep(0.3)
    driver.save_screenshot(str(screens / name))
    sizes = driver.execute_script("return [document.documentElement.scrollWidth, window.innerWidth];")
    check(sizes[0] <= sizes[1], f"{name}: nothing spills out sideways ({sizes})")


def network_and_console(driver):
    # Nothing but the page itself, its data and the saved file's blob may be asked for.
    # The browser's own pages (chrome://) load their parts too; they never reach the network.
    page_requests = 0
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] != "Network.requestWillBeSent":
            continue
        params = message["params"]
        url = params["request"]["url"]
        from_page = params.get("documentURL", "").startswith("file:")
        page_requests += from_page
        if from_page or not url.startswith("chrome://"):
            check(url.startswith(("file:", "data:", "blob:")), f"no request leaves the page: {url[:120]}")
    check(page_requests > 0, "the browser's log saw the page's own requests")
    for entry in driver.get_log("browser"):
        check(entry["level"] not in ("SEVERE", "WARNING"), f"the browser's log is clean: {entry['message'][:300]}")


main()
if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("all checks passed")
