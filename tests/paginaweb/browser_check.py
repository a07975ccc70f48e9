#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exported lesson page in a real browser with the network cut: a pupil plays a
test by clicking known points right and wrong, the counters and results follow the
program's rules, and the saved results import into a fresh history once.

On a lesson of three points, two of them 12 pixels apart: each way of asking
answered right and wrong; taps and clicks at each ball's middle answer that ball
at phone and at desktop size; pinch and drag move the picture; the schedule kept in
the browser offers a review once the page's clock is moved on; the saved file holds
every run since the last one saved and says where it went. The shared tables of
typed answers, of the memory model and of blank-map clicks on answer areas run
through the page's own code; a blank-map test on areas shows the area asked and,
after a wrong click, where it was.

The glossary page too: the search finds terms as the program does, and the quiz
scores typed answers by its rules.

Usage: browser_check.py <brisoll> <picture> <work folder> <screenshots folder>
                        <glossary page writer> <definitions file> <memory model cases>
                        <typed answer cases> <blank-map area cases>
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

brisoll, picture, work, screens, glossary_writer, glossary, fsrs_cases, typed_cases, area_cases = (
    Path(a) for a in sys.argv[1:10])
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
    written = run(glossary_writer, glossary, glossary_page, env=dict(os.environ, BRISOLL_PAGINA_DE_PRUEBAS="1"))
    check(written.returncode == 0, f"the glossary page is written: {written.stderr}")

    driver = start_browser(downloads, work / "perfil")
    try:
        play(driver, page, downloads)
        quiz(driver, glossary_page)
        lesson_of_three(driver, downloads)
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
    ActionChains(driver).move_to_element(driver.find_elements(By.CSS_SELECTOR, ".marcador")[madrid]).click().perform()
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
    wrong_terms = []
    for n in range(1, len(entries) + 1):
        term = by_definition[value(driver, "cajaDefinicion")]
        check(text(driver, "cifraPregunta") == str(n), f"quiz question {n} is numbered {n}")
        # Odd questions right in lower case, which counts; even ones with a space after, which does not.
        answer_right = n % 2 == 1
        if not answer_right:
            wrong_terms.append(term)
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

    # At home: the missed terms are due again today, and two days on every term, the
    # missed ones first.
    missed = len(entries) - right
    driver.find_element(By.ID, "botonTerminarTest").click()
    check(text(driver, "cuentaRepaso") == f"Para repasar hoy: {missed}", "the glossary's missed terms are due today")
    driver.execute_script("window.pruebasDePagina.adelantaReloj(2);")
    check(text(driver, "cuentaRepaso") == f"Para repasar hoy: {len(entries)}"
          and driver.find_element(By.ID, "botonRepaso").is_displayed(), "two days on, every term is due")
    screenshot_page(driver, 390, 844, "glosario-telefono-repaso.png")
    driver.find_element(By.ID, "botonRepaso").click()
    first = by_definition[value(driver, "cajaDefinicion")]
    check(first in wrong_terms, f"the review asks a missed term first: {first}")
    driver.find_element(By.ID, "botonTerminarTest").click()


def screenshot_page(driver, width, height, name):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    time.sleep(0.3)
    driver.save_screenshot(str(screens / name))
    sizes = driver.execute_script("return [document.documentElement.scrollWidth, window.innerWidth];")
    check(sizes[0] <= sizes[1], f"{name}: nothing spills out sideways ({sizes})")


# ---- A lesson of three points: two 12 picture pixels apart in the middle, one far off ----

NEAR_A, NEAR_B, FAR = "Bruselas", "Ámsterdam", "Lejos"
THREE = {NEAR_A: (423, 329), NEAR_B: (435, 329), FAR: (303, 229)}


def export_three(downloads, language_env=None, name="tres.html"):
    folder = work / "tres"
    folder.mkdir(exist_ok=True)
    shutil.copy(picture, folder / "tres.gif")
    (folder / "tres.PTS").write_bytes("".join(
        f'"{n}",{x},{y}\r\n' for n, (x, y) in THREE.items()).encode("cp1252"))
    env = dict(os.environ, BRISOLL_PAGINA_DE_PRUEBAS="1", XDG_CONFIG_HOME=str(work / "config"),
               **(language_env or {}))
    page = work / name
    exported = run(brisoll, "--exportar-pagina-web", folder / "tres.gif", page, env=env)
    check(exported.returncode == 0, f"the lesson of three is exported: {exported.stderr}")
    return page


def open_page(driver, page, width, height, touch=False):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5})
    driver.get(page.as_uri())
    check(wait_for(lambda: driver.execute_script(
        "const i = document.getElementById('imagen'); return i.complete && i.naturalWidth > 0;")),
        f"the picture shows at {width}x{height}")
    time.sleep(0.2)


def start_test(driver, way, pupil="Ana", review=False):
    driver.execute_script("const s = document.getElementById('selectorForma');"
                          "if (s) { s.value = arguments[0]; s.dispatchEvent(new Event('change')); }", way)
    driver.find_element(By.ID, "botonRepaso" if review else "botonTest").click()
    if driver.find_element(By.ID, "dialogoNombre").get_attribute("open") is not None:
        driver.execute_script("document.getElementById('cajaAlumno').value = arguments[0];", pupil)
        driver.find_element(By.ID, "botonAceptarNombre").click()
    time.sleep(0.1)


def ball_centre(driver, name):
    return driver.execute_script("""
        const puntos = JSON.parse(document.getElementById('leccion').textContent).imagenes[0].puntos;
        const i = puntos.findIndex((p) => p.nombre === arguments[0]);
        const r = document.querySelectorAll('.marcador')[i].getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];""", name)


def picture_place(driver, x, y):
    """Where a pixel of the picture is in the window."""
    return driver.execute_script("""
        const i = document.getElementById('imagen'); const r = i.getBoundingClientRect();
        const z = r.width / i.naturalWidth;
        return [r.left + arguments[0] * z, r.top + arguments[1] * z];""", x, y)


def click_at(driver, x, y):
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
    time.sleep(0.05)


def tap_at(driver, x, y):
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    time.sleep(0.4)


def at_full_size(driver):
    # The picture's own size around the view's middle, where the two near points are.
    driver.find_element(By.TAG_NAME, "body").send_keys("0")
    time.sleep(0.1)


def right_answers(driver):
    return int(text(driver, "cifraAciertos"))


def close_results(driver):
    if driver.find_element(By.ID, "dialogoResultados").get_attribute("open") is not None:
        driver.find_element(By.ID, "botonCerrarResultados").click()


def fair_taps(driver, page):
    # Taps and clicks at each ball's middle answer that ball, though the balls overlap.
    for width, height, touch in ((390, 844, True), (1280, 800, False)):
        open_page(driver, page, width, height, touch)
        start_test(driver, "Con marcas")
        at_full_size(driver)
        a, b = ball_centre(driver, NEAR_A), ball_centre(driver, NEAR_B)
        check(abs(math.dist(a, b) - 12) < 0.5, f"at {width}x{height} the near balls are 12 px apart: {a} {b}")
        for n in range(1, 4):
            asked = text(driver, "cartel")
            x, y = ball_centre(driver, asked)
            (tap_at if touch else click_at)(driver, x, y)
            check(right_answers(driver) == n, f"at {width}x{height} a {'tap' if touch else 'click'} at the middle "
                  f"of {asked} answers {asked}")
        close_results(driver)
        driver.find_element(By.ID, "botonTerminarTest").click()

    # Away from its neighbours a ball takes a finger's width, and a mouse's narrower margin.
    for touch, offset, answers in ((True, 20, True), (True, 30, False), (False, 14, True), (False, 20, False)):
        open_page(driver, page, 390 if touch else 1280, 844 if touch else 800, touch)
        x, y = ball_centre(driver, FAR)
        driver.execute_script("document.getElementById('cartel').textContent = '';")
        (tap_at if touch else click_at)(driver, x + offset, y)
        named = text(driver, "cartel") == FAR
        check(named == answers, f"a {'tap' if touch else 'click'} {offset} px from a lone ball "
              f"{'answers' if answers else 'misses'} it")


def pinch_and_drag(driver, page):
    open_page(driver, page, 390, 844, True)
    width = lambda: driver.execute_script("return document.getElementById('imagen').getBoundingClientRect().width;")
    left = lambda: driver.execute_script("return document.getElementById('imagen').getBoundingClientRect().left;")
    before = width()
    touch = lambda kind, points: driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                                        {"type": kind, "touchPoints": points})
    touch("touchStart", [{"x": 150, "y": 300, "id": 1}, {"x": 240, "y": 300, "id": 2}])
    for step in range(1, 6):
        touch("touchMove", [{"x": 150 - step * 15, "y": 300, "id": 1}, {"x": 240 + step * 15, "y": 300, "id": 2}])
    touch("touchEnd", [])
    time.sleep(0.2)
    check(width() > before * 1.5, f"pinching the picture enlarges it ({before} -> {width()})")
    was = left()
    touch("touchStart", [{"x": 200, "y": 300}])
    for step in range(1, 6):
        touch("touchMove", [{"x": 200 + step * 10, "y": 300}])
    touch("touchEnd", [])
    time.sleep(0.2)
    check(abs(left() - was - 50) < 2, f"a finger's drag moves the picture with it ({was} -> {left()})")
    check(text(driver, "cartel") == "", "neither the pinch nor the drag answers a ball")


def saved_file(downloads):
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          "the results are saved")
    return next(downloads.glob("*.json"), None)


def import_runs(saved, history_name):
    """Imports a saved file into a history of its own; what the program said and the stored runs."""
    history = work / history_name
    env = dict(os.environ, BRISOLL_HISTORIAL=str(history))
    imported = run(brisoll, "--importar-resultados", work / "tres" / "tres.gif", saved, env=env)
    rows = []
    if history.exists():
        with sqlite3.connect(history) as db:
            rows = db.execute(
                "SELECT e.modo, e.tanda, e.preguntas, e.aciertos, COUNT(r.distancia) FROM ejecucion e "
                "JOIN respuesta r ON r.ejecucion = e.id WHERE e.origen = 1 GROUP BY e.id ORDER BY e.fecha").fetchall()
    return imported, rows


def blank_map(driver, page, downloads):
    open_page(driver, page, 1280, 800)
    tolerance = driver.execute_script(
        "return JSON.parse(document.getElementById('leccion').textContent).imagenes[0].tolerancia;")
    check(tolerance == 40, f"the page carries the lesson's tolerance: {tolerance}")
    start_test(driver, "Mapa mudo")
    at_full_size(driver)
    check(not any(m.is_displayed() for m in driver.find_elements(By.CSS_SELECTOR, ".marcador")),
          "a blank map shows no ball")
    middle = ((THREE[NEAR_A][0] + THREE[NEAR_B][0]) / 2, THREE[NEAR_A][1])
    # Where each point is clicked on the first run, and on the second.
    first = {FAR: ((THREE[FAR][0] + 39, THREE[FAR][1]), True), NEAR_A: (middle, True), NEAR_B: (middle, True)}
    second = {FAR: ((THREE[FAR][0] + 41, THREE[FAR][1]), False),
              NEAR_A: ((middle[0] + 1, middle[1]), False), NEAR_B: ((middle[0] - 1, middle[1]), False)}
    for run_number, plan in ((1, first), (2, second)):
        right = 0
        for n in range(1, 4):
            asked = text(driver, "cartel")
            (x, y), answers = plan[asked]
            click_at(driver, *picture_place(driver, x, y))
            right += answers
            check(right_answers(driver) == right, f"blank map run {run_number}: a click for {asked} at {x},{y} is "
                  f"{'right' if answers else 'wrong'}")
            shown = driver.execute_script(
                "return [...document.querySelectorAll('.marcador')].filter((m) => !m.hidden).length;")
            check(shown == 1, "after a blank-map answer the asked ball alone shows")
            line = driver.find_element(By.ID, "lineaFallo").is_displayed()
            if n < 3:
                check(line != answers, "a line runs from a wrong click to the point, and none after a right one")
        check(text(driver, "cartel") == TEST_FINALIZADO, f"blank map run {run_number} finishes")
        lines = [li.text for li in driver.find_elements(By.CSS_SELECTOR, "#listaRespuestas li")]
        check(all(" px)" in line for line in lines), f"each blank-map answer shows its distance: {lines}")
        if run_number == 2:
            # Both blank-map runs go in the file and come into the history as blank-map runs.
            for old in downloads.glob("*.json"):
                old.unlink()
            driver.find_element(By.ID, "botonGuardarResultados").click()
            saved = saved_file(downloads)
            if saved is not None:
                carried = len(json.loads(saved.read_text(encoding="utf-8"))["ejecuciones"])
                imported, rows = import_runs(saved, "historial-mapa-mudo.sqlite")
                check(imported.returncode == 0
                      and f"Resultados nuevos: {carried}. Ya importados antes: 0." in imported.stdout
                      and "no se han importado" not in imported.stdout,
                      f"the program takes every run of the file, once: {imported.stdout} {imported.stderr}")
                check(rows[-2:] == [("Mapa mudo", 0, 3, 3, 3), ("Mapa mudo", 0, 3, 0, 3)],
                      f"the history holds the blank-map runs with their distances: {rows}")
        close_results(driver)
        if run_number == 1:
            screenshot_only(driver, 1280, 800, "tres-escritorio-mapa-mudo.png")
            driver.find_element(By.ID, "botonReiniciarTest").click()
            at_full_size(driver)
    # A double click's second click is no answer.
    driver.find_element(By.ID, "botonReiniciarTest").click()
    asked = text(driver, "cartel")
    x, y = picture_place(driver, *THREE[asked])
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left",
                                                        "clickCount": 1})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y,
                                                        "button": "left", "clickCount": 1})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": "left",
                                                        "clickCount": 2})
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y,
                                                        "button": "left", "clickCount": 2})
    time.sleep(0.1)
    check(text(driver, "cifraPregunta") == "2", "a double click answers one question, not two")
    driver.find_element(By.ID, "botonTerminarTest").click()

    # On a phone: a wrong tap leaves its line to the point and the point's name.
    open_page(driver, page, 390, 844, True)
    start_test(driver, "Mapa mudo")
    at_full_size(driver)
    asked = text(driver, "cartel")
    x, y = THREE[asked]
    tap_at(driver, *picture_place(driver, x + 60, y + 80))
    check(right_answers(driver) == 0 and driver.find_element(By.ID, "lineaFallo").is_displayed(),
          "a wrong tap on a phone's blank map shows its line to the point")
    screenshot_only(driver, 390, 844, "tres-telefono-mapa-mudo.png")
    driver.find_element(By.ID, "botonTerminarTest").click()


def typed_names(driver, page):
    open_page(driver, page, 390, 844, True)
    start_test(driver, "Escribir nombre")
    box = driver.find_element(By.ID, "cajaRespuesta")
    # The right spelling of each point without its accents, then wrong, then right.
    typed = {NEAR_A: ["bruselas"], NEAR_B: ["Amsterdam "], FAR: ["Lejano"]}
    right = 0
    for n in range(1, 4):
        check(text(driver, "cartel") == "¿Qué punto es este?", "the banner asks which point is shown")
        shown = driver.execute_script(
            "return [...document.querySelectorAll('.marcador')].map((m, i) => m.hidden ? -1 : i).filter((i) => i >= 0);")
        points = driver.execute_script(
            "return JSON.parse(document.getElementById('leccion').textContent).imagenes[0].puntos.map((p) => p.nombre);")
        check(len(shown) == 1, "one ball shows at a time")
        asked = points[shown[0]]
        ring = driver.execute_script("""
            const a = document.getElementById('anillo').getBoundingClientRect();
            const b = document.querySelectorAll('.marcador')[arguments[0]].getBoundingClientRect();
            const s = getComputedStyle(document.getElementById('anillo'));
            return {shown: !document.getElementById('anillo').hidden,
                    inside: Math.hypot(a.left + a.width / 2 - b.left - b.width / 2, a.top + a.height / 2 - b.top - b.height / 2)
                            + b.width / 2 <= a.width / 2 - parseFloat(s.borderTopWidth),
                    clear: s.backgroundColor === 'rgba(0, 0, 0, 0)'};""", shown[0])
        check(ring["shown"] and ring["inside"] and ring["clear"],
              f"the asked ball is ringed a finger wide and stays in sight inside the ring: {ring}")
        if n == 1:
            screenshot_only(driver, 390, 844, "tres-telefono-escribir-nombre.png")
        box.send_keys("\n")
        check(text(driver, "cifraPregunta") == str(n), "an empty Enter is no answer")
        answer = typed[asked][0]
        box.send_keys(answer + "\n")
        ok = asked != FAR
        right += ok
        check(right_answers(driver) == right, f"'{answer}' for {asked} is {'right' if ok else 'wrong'}")
        solution = driver.find_element(By.ID, "rotuloSolucion")
        check(solution.text == asked and solution.get_attribute("class") == ("acierto" if ok else "fallo"),
              f"the right spelling {asked} shows {'blue' if ok else 'red'} after the answer")
    close_results(driver)
    screenshot_only(driver, 390, 844, "tres-telefono-escribir-nombre-final.png")
    driver.find_element(By.ID, "botonTerminarTest").click()


def dont_know(driver, page, downloads):
    # "No lo sé" in every way of asking: by "?" then by the button, a miss shown and
    # saved apart, which the program reads back as such.
    for way in ("Con marcas", "Mapa mudo", "Escribir nombre"):
        driver.execute_script("localStorage.clear();")
        for old in downloads.glob("*.json"):
            old.unlink()
        open_page(driver, page, 1280, 800)
        start_test(driver, way)
        at_full_size(driver)
        unknown = []
        for n in range(1, 3):
            asked = text(driver, "cartel") if way != "Escribir nombre" else driver.execute_script(
                "const p = JSON.parse(document.getElementById('leccion').textContent).imagenes[0].puntos;"
                "return p[[...document.querySelectorAll('.marcador')].findIndex((m) => !m.hidden)].nombre;")
            unknown.append(asked)
            if n == 1:
                target = driver.find_element(By.ID, "cajaRespuesta") if way == "Escribir nombre" \
                    else driver.find_element(By.TAG_NAME, "body")
                target.send_keys("?")
            else:
                driver.find_element(By.ID, "botonNoLoSe").click()
            check(text(driver, "cifraPregunta") == str(n + 1) and right_answers(driver) == 0,
                  f"{way}: 'No lo sé' {'by ?' if n == 1 else 'by its button'} is a miss and the test goes on")
            check(driver.find_element(By.ID, "rotuloFallado").text == asked,
                  f"{way}: the point not known is named on the picture")
        if way == "Escribir nombre":
            box = driver.find_element(By.ID, "cajaRespuesta")
            box.send_keys("Nada\n")
        elif way == "Mapa mudo":
            asked = text(driver, "cartel")
            click_at(driver, *picture_place(driver, *THREE[NEAR_A if asked == FAR else FAR]))
        else:
            asked = text(driver, "cartel")
            click_at(driver, *ball_centre(driver, next(p for p in THREE if p != asked)))
        check(text(driver, "cartel") == TEST_FINALIZADO, f"{way}: the test ends")
        items = driver.execute_script(
            "return [...document.querySelectorAll('#listaRespuestas li')].map((li) => [li.className, li.textContent]);")
        apart = [t for c, t in items if c == "noLoSabia"]
        check(len(apart) == 2 and all("no lo sabía" in t for t in apart) and
              sum(1 for c, _ in items if c == "fallo") == 1,
              f"{way}: the results show 'no lo sabía' apart from the miss: {items}")
        if way == "Con marcas":
            screenshot_only(driver, 1280, 800, "tres-escritorio-no-lo-se.png")
        driver.find_element(By.ID, "botonGuardarResultados").click()
        saved = saved_file(downloads)
        close_results(driver)
        driver.find_element(By.ID, "botonTerminarTest").click()
        if saved is None:
            continue
        answers = json.loads(saved.read_text(encoding="utf-8"))["respuestas"]
        check([a["pregunta"] for a in answers if a.get("noLoSabia") is True] == unknown,
              f"{way}: the file marks what was not known: {answers}")
        history = f"historial-no-lo-se-{len(way)}.sqlite"
        imported, _ = import_runs(saved, history)
        check(imported.returncode == 0 and "Resultados nuevos: 1." in imported.stdout,
              f"{way}: the program takes the file: {imported.stdout} {imported.stderr}")
        with sqlite3.connect(work / history) as db:
            marked = db.execute("SELECT COUNT(*) FROM respuesta WHERE nolosabia = 1 AND acierto = 0").fetchone()[0]
        check(marked == 2, f"{way}: the history marks both as 'no lo sabía': {marked}")


def shared_tables(driver, page):
    open_page(driver, page, 1280, 800)
    for case in json.loads(typed_cases.read_text(encoding="utf-8")):
        got = driver.execute_script("return window.pruebasDePagina.mismoNombre(arguments[0], arguments[1]);",
                                    case["typed"], case["asked"])
        check(got == case["right"], f"typed '{case['typed']}' for '{case['asked']}' is "
              f"{'right' if case['right'] else 'wrong'} on the page")
    for case in json.loads(fsrs_cases.read_text(encoding="utf-8")):
        got = driver.execute_script("""
            const t = window.pruebasDePagina;
            const m = t.repite(arguments[0].map(([dia, hora, acierto]) => [dia, acierto === 1]));
            return [m.estabilidad, m.dificultad, t.vence(m), t.recuerdoEl(m, arguments[1])];""",
                                    case["respuestas"], case["hoy"])
        wanted = [case["estabilidad"], case["dificultad"], case["vence"], case["recuerdo"]]
        check(all(abs(g - w) <= 1e-9 for g, w in zip(got, wanted)),
              f"the page's memory model replays '{case['nombre']}' as the program does: {got} {wanted}")


# ---- Answer areas: the shared table's picture, its points and its .ZON lines ----

# An area missed: in the horseshoe's top for the square, in the square for any other;
# then the banner says where the area asked lay.
WRONG_CLICK = {"Cuadrado": (500, 120)}
WRONG_CLICK_ELSEWHERE = (120, 280)
DIRECTION = {"Cuadrado": "Estaba al oeste", "Herradura": "Estaba al este", "Islas": "Estaba al este"}
# A right click for each: in an area far from its point, or at the point itself.
RIGHT_CLICK = {"Cuadrado": (110, 290), "Herradura": (575, 250), "Islas": (745, 435), "Faro": (205, 500),
               "Puerto": (330, 330), "Capital": (150, 150)}


def export_areas():
    table = json.loads(area_cases.read_text(encoding="utf-8"))
    folder = work / "zonas"
    folder.mkdir(exist_ok=True)
    shutil.copy(picture, folder / "zonas.gif")
    (folder / "zonas.PTS").write_bytes("".join(
        f'"{p["name"]}",{p["x"]},{p["y"]}\r\n' for p in table["points"]).encode("cp1252"))
    (folder / "zonas.ZON").write_bytes("".join(line + "\r\n" for line in table["zon"]).encode("utf-8"))
    env = dict(os.environ, BRISOLL_PAGINA_DE_PRUEBAS="1", XDG_CONFIG_HOME=str(work / "config-zonas"))
    page = work / "zonas.html"
    exported = run(brisoll, "--exportar-pagina-web", folder / "zonas.gif", page, env=env)
    check(exported.returncode == 0, f"the lesson with areas is exported: {exported.stderr}")
    return table, page


def area_shown(driver):
    return driver.execute_script(
        "const z = document.getElementById('zonaMostrada');"
        "return z.getAttribute('visibility') === 'visible' ? z.getAttribute('class') : null;")


def answer_areas(driver):
    table, page = export_areas()
    open_page(driver, page, 1280, 800)
    for case in table["cases"]:
        got = driver.execute_script("return window.pruebasDePagina.veredictoMapaMudo(...arguments);",
                                    case["asked"], *case["click"])
        check(got == {"acierto": case["right"], "pulsado": case["clicked"]},
              f"on the page a click {case['what']} for {case['asked']} at {case['click']} is "
              f"{'right' if case['right'] else 'wrong'}, on {case['clicked']}: {got}")

    for width, height in ((1024, 768), (1920, 1080)):
        open_page(driver, page, width, height)
        start_test(driver, "Mapa mudo")
        at_full_size(driver)
        # The first area asked is missed, in another's area; every other question is answered right.
        right = 0
        missed = False
        shot = False
        for n in range(1, 7):
            asked = text(driver, "cartel")
            if asked not in RIGHT_CLICK:
                check(False, f"question {n} names a point of the lesson: {asked}")
                break
            has_area = any(line.startswith(f'"{asked}",') for line in table["zon"])
            if has_area and not missed:
                missed = True
                click_at(driver, *picture_place(driver, *WRONG_CLICK.get(asked, WRONG_CLICK_ELSEWHERE)))
                check(right_answers(driver) == right and area_shown(driver) == "fallo",
                      f"a click in another's area is wrong for {asked}, and its area shows red")
                check(text(driver, "cartel") == DIRECTION[asked],
                      f"the banner says where {asked} was: {text(driver, 'cartel')}")
                check(driver.find_element(By.ID, "lineaFallo").is_displayed(), "a line runs from the wrong click")
                if width == 1024:
                    # A click while the banner says where the area was brings the question back, and answers nothing.
                    click_at(driver, *picture_place(driver, *RIGHT_CLICK["Cuadrado"]))
                    check(text(driver, "cartel") in RIGHT_CLICK and text(driver, "cifraPregunta") == str(n + 1),
                          f"a click during the direction is no answer, and the next question shows: "
                          f"{text(driver, 'cartel')}")
                    screenshot_only(driver, width, height, f"zonas-{width}-fallo.png")
                else:
                    screenshot_only(driver, width, height, f"zonas-{width}-fallo.png")
                    check(wait_for(lambda: text(driver, "cartel") in RIGHT_CLICK, 5),
                          "after a moment the banner asks the next question by itself")
                continue
            click_at(driver, *picture_place(driver, *RIGHT_CLICK[asked]))
            right += 1
            check(right_answers(driver) == right, f"a click at {RIGHT_CLICK[asked]} is right for {asked}")
            check(area_shown(driver) == ("acierto" if has_area else None),
                  f"after a right answer {asked}'s area shows blue, and only one with an area")
            if has_area and not shot and n < 6:
                screenshot_only(driver, width, height, f"zonas-{width}-acierto.png")
                shot = True
        check(missed, "an area was asked and missed before the test ended")
        lines = [li.text for li in driver.find_elements(By.CSS_SELECTOR, "#listaRespuestas li")]
        check(any(", Cuadrado (" in line or ", Herradura (" in line for line in lines),
              f"the results name the area clicked in: {lines}")
        close_results(driver)
        driver.find_element(By.ID, "botonTerminarTest").click()


def storage(driver):
    return driver.execute_script("""
        const r = {}; for (let i = 0; i < localStorage.length; i++) { const k = localStorage.key(i);
        if (k.startsWith('brisoll-repaso-')) r[k] = JSON.parse(localStorage.getItem(k)); } return r;""")


def review_at_home(driver, page, downloads):
    open_page(driver, page, 1280, 800)
    check(not driver.find_element(By.ID, "lineaRepaso").is_displayed(), "nothing is due before any answer")
    start_test(driver, "Con marcas")
    at_full_size(driver)
    missed = None
    for n in range(1, 4):
        asked = text(driver, "cartel")
        target = asked if n != 2 else next(p for p in THREE if p != asked)
        if n == 2:
            missed = asked
        click_at(driver, *ball_centre(driver, target))
    close_results(driver)
    driver.find_element(By.ID, "botonTerminarTest").click()
    check(text(driver, "cuentaRepaso") == "Para repasar hoy: 1", "a missed point is due again today")

    # Two days on, the points answered right once are due too, the missed one first.
    driver.get(page.as_uri())
    wait_for(lambda: driver.execute_script("return !!window.pruebasDePagina;"))
    driver.execute_script("window.pruebasDePagina.adelantaReloj(2);")
    check(text(driver, "cuentaRepaso") == "Para repasar hoy: 3" and
          driver.find_element(By.ID, "botonRepaso").is_displayed(), "two days on, every point is offered for review")
    screenshot_only(driver, 1280, 800, "tres-escritorio-repaso.png")
    start_test(driver, "Con marcas", review=True)
    check(text(driver, "cartel") == missed, "the review asks the most overdue point first")
    at_full_size(driver)
    for n in range(1, 4):
        click_at(driver, *ball_centre(driver, text(driver, "cartel")))
    check(text(driver, "cartel") == TEST_FINALIZADO and right_answers(driver) == 3, "the review runs to its end")

    # The file holds both runs since none was saved, each with its way of asking.
    for old in downloads.glob("*.json"):
        old.unlink()
    driver.find_element(By.ID, "botonGuardarResultados").click()
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          "the results with the review are saved")
    saved = next(downloads.glob("*.json"), None)
    if saved is None:
        return
    data = json.loads(saved.read_text(encoding="utf-8"))
    runs = data.get("ejecuciones", [])
    check([(r["modo"], r["repaso"]) for r in runs] == [("Con marcas", False), ("Con marcas", True)],
          f"the file carries every run since the last saved, the review marked: {[(r.get('modo'), r.get('repaso')) for r in runs]}")
    imported, rows = import_runs(saved, "historial-repaso.sqlite")
    check(imported.returncode == 0 and "Resultados nuevos: 2. Ya importados antes: 0." in imported.stdout
          and "no se han importado" not in imported.stdout,
          f"the program takes the test and the review at home: {imported.stdout} {imported.stderr}")
    check(rows == [("Con marcas", 0, 3, 2, 0), ("Con marcas", 2, 3, 3, 0)],
          f"the history holds the review as a review: {rows}")
    notice = driver.find_element(By.ID, "avisoGuardado")
    check(notice.is_displayed() and saved.name in notice.text and "Descargas" in notice.text
          and "Envíaselo a tu profesor" in notice.text, f"the page says where the file went: {notice.text}")
    screenshot_only(driver, 390, 844, "tres-telefono-guardado.png")
    close_results(driver)
    driver.find_element(By.ID, "botonTerminarTest").click()
    check(all(not v["pendientes"] for v in storage(driver).values()), "saved runs are not carried again")
    driver.execute_script("localStorage.clear();")
    driver.get(page.as_uri())
    wait_for(lambda: driver.execute_script("return !!window.pruebasDePagina;"))
    driver.execute_script("window.pruebasDePagina.adelantaReloj(2);")
    check(not driver.find_element(By.ID, "lineaRepaso").is_displayed() and saved.exists(),
          "clearing the browser's storage loses the schedule and leaves the saved file")


def long_name(driver, page, downloads):
    # 99 letters and an emoji: the name is cut before the emoji, never inside it.
    driver.execute_script("localStorage.clear();")
    open_page(driver, page, 1280, 800)
    start_test(driver, "Con marcas", pupil="a" * 99 + "\U0001F600")
    at_full_size(driver)
    for n in range(1, 4):
        click_at(driver, *ball_centre(driver, text(driver, "cartel")))
    for old in downloads.glob("*.json"):
        old.unlink()
    driver.find_element(By.ID, "botonGuardarResultados").click()
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          "the long name's results are saved")
    saved = next(downloads.glob("*.json"), None)
    if saved is None:
        return
    data = json.loads(saved.read_text(encoding="utf-8"))
    check(data["alumno"] == "a" * 99, f"the name is cut at a whole character: {data['alumno'][-3:]!r}")
    history = work / "historial-tres.sqlite"
    env = dict(os.environ, BRISOLL_HISTORIAL=str(history))
    imported = run(brisoll, "--importar-resultados", work / "tres" / "tres.gif", saved, env=env)
    check(imported.returncode == 0 and "Resultados nuevos: 1." in imported.stdout,
          f"the program takes the file of the long name: {imported.stdout} {imported.stderr}")
    close_results(driver)


def english_file_name(driver, downloads):
    page = export_three(downloads, {"LANGUAGE": "en", "LC_ALL": "en_US.UTF-8"}, "three.html")
    open_page(driver, page, 1280, 800)
    start_test(driver, "Con marcas")
    for n in range(1, 4):
        click_at(driver, *ball_centre(driver, text(driver, "cartel")))
    for old in downloads.glob("*.json"):
        old.unlink()
    driver.find_element(By.ID, "botonGuardarResultados").click()
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          "the English page's results are saved")
    saved = next(downloads.glob("*.json"), None)
    check(saved is not None and saved.name.startswith("results "), f"the English page names its file in English: "
          f"{saved.name if saved else None}")
    close_results(driver)


def screenshot_only(driver, width, height, name):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    time.sleep(0.3)
    driver.save_screenshot(str(screens / name))
    sizes = driver.execute_script("return [document.documentElement.scrollWidth, window.innerWidth];")
    check(sizes[0] <= sizes[1], f"{name}: nothing spills out sideways ({sizes})")


def lesson_of_three(driver, downloads):
    driver.execute_script("localStorage.clear();")
    page = export_three(downloads)
    plain = work / "sin-pruebas.html"
    exported = run(brisoll, "--exportar-pagina-web", work / "tres" / "tres.gif", plain)
    check(exported.returncode == 0, "the page is exported without the tests' hook")
    driver.get(plain.as_uri())
    check(driver.execute_script("return window.pruebasDePagina === undefined;"),
          "a page made for pupils opens nothing to the tests")
    # A part that breaks is one failure; the parts after it still run.
    parts = [(shared_tables, page), (fair_taps, page), (pinch_and_drag, page), (blank_map, page, downloads),
             (typed_names, page), (dont_know, page, downloads), (review_at_home, page, downloads),
             (long_name, page, downloads), (english_file_name, downloads), (answer_areas,)]
    for part, *arguments in parts:
        if part is review_at_home:
            driver.execute_script("localStorage.clear();")
        try:
            part(driver, *arguments)
        except Exception as error:  # noqa: BLE001 - any error of the page fails the part
            check(False, f"{part.__name__} ran to its end: {str(error).splitlines()[0][:200]}")
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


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
