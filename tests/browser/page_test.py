#!/usr/bin/python3
"""The page of `dudedur serve` in headless Chromium, through Selenium.

Usage: page_test.py DUDEDUR serve --port 0

Starts the server, reads its address from the first line it prints, and drives one browser
session through the page as a teacher would: the count, the pictures and their redraws, parts,
a class sheet's PDF, "Pobierz PDF" and a phone's width. After every test the browser's console
must hold no error.
"""

import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

SERVER_COMMAND = sys.argv[1:]
DUDEDUR = SERVER_COMMAND[0]
WAIT_SECONDS = 20
PHONE_WIDTH = 360


def pdf_text(path, page=None):
    pages = ['-f', str(page), '-l', str(page)] if page else []
    return subprocess.run(['pdftotext', '-layout', *pages, path, '-'], check=True,
                          capture_output=True, text=True).stdout


def without_times(text):
    return re.sub(r'\d\d-\d\d-\d{4}( \d\d:\d\d:\d\d)?', '', text)


class PageTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = subprocess.Popen(SERVER_COMMAND, stdout=subprocess.PIPE, text=True)
        cls.url = cls.server.stdout.readline().strip()
        if not cls.url.startswith('http://'):
            cls.server.kill()
            raise RuntimeError(f'the server printed no address: "{cls.url}"')
        # Whatever else it prints is read, so that it never waits on a full pipe.
        threading.Thread(target=cls.server.stdout.read, daemon=True).start()
        cls.downloads = tempfile.TemporaryDirectory(prefix='dudedur-page-test-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--no-sandbox', '--disable-dev-shm-usage',
                         '--disable-gpu', '--window-size=1280,1000', '--lang=pl'):
            options.add_argument(argument)
        options.add_experimental_option('prefs', {
            'download.default_directory': cls.downloads.name,
            'download.prompt_for_download': False,
            'plugins.always_open_pdf_externally': True,
        })
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        try:
            cls.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'),
                                          options=options)
        except Exception:
            cls.stop_server()
            raise
        cls.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                   {'behavior': 'allow', 'downloadPath': cls.downloads.name})

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.stop_server()
        cls.downloads.cleanup()

    @classmethod
    def stop_server(cls):
        cls.server.terminate()
        cls.server.wait(timeout=10)

    def setUp(self):
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        self.driver.get(self.url)
        self.wait_for(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-gotowa'))
        self.count = self.wait_for_count()

    def tearDown(self):
        errors = [entry for entry in self.driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'ERROR')]
        self.assertEqual(errors, [], 'the browser\'s console has errors')

    # Helpers.

    def wait_for(self, condition, message=''):
        def settled(driver):
            try:
                return condition(driver)
            except StaleElementReferenceException:
                return False
        return WebDriverWait(self.driver, WAIT_SECONDS).until(settled, message)

    def by_id(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def control(self, label):
        """The control a label with exactly this text names."""
        found = self.driver.find_element(
            By.XPATH, f'//label[normalize-space()="{label}"]')
        return self.by_id(found.get_attribute('for'))

    def button(self, text, within=None):
        return (within or self.driver).find_element(
            By.XPATH, f'.//button[normalize-space()="{text}"]')

    def open_tab(self, name):
        tab = self.driver.find_element(By.XPATH, f'//*[@role="tab"][normalize-space()="{name}"]')
        tab.click()
        self.wait_for(lambda d: tab.get_attribute('aria-selected') == 'true')

    def wait_for_count(self, other_than=None):
        def count(driver):
            text = self.by_id('liczba').text
            return text if text.startswith('Pasujących zadań:') and text != other_than else None
        return self.wait_for(count, f'the count stays "{other_than}"')

    def shown_picture(self, other_than=None):
        """The address of the page's picture once it has loaded, when it is not `other_than`."""
        def loaded(driver):
            picture = self.by_id('strona-arkusza')
            source = picture.get_attribute('src')
            ready = driver.execute_script(
                'return arguments[0].complete && arguments[0].naturalWidth > 0', picture)
            return source if ready and source and source != other_than else None
        return self.wait_for(loaded, f'the picture stays {other_than}')

    def downloaded_pdf(self, before):
        def new_pdf(_):
            names = set(os.listdir(self.downloads.name)) - before
            done = [n for n in names if n.endswith('.pdf')]
            return os.path.join(self.downloads.name, done[0]) if done else None
        return self.wait_for(new_pdf, 'no PDF was downloaded')

    # Tests.

    def test_ticking_multiplication_changes_the_count(self):
        self.control('Mnożenie').click()
        self.assertNotEqual(self.wait_for_count(other_than=self.count), self.count)

    def test_a_click_on_an_exercise_draws_another(self):
        first = self.shown_picture()
        self.assertRegex(first, r'/kod/[^/]+/1\.png$')
        rows = self.by_id('zadania').find_elements(By.TAG_NAME, 'button')
        self.assertGreater(len(rows), 0, 'no exercise to click on the picture')
        rows[0].click()
        redrawn = self.shown_picture(other_than=first)
        # From the keyboard: Enter on an exercise draws another, Ctrl+Z takes it back.
        self.by_id('zadania').find_elements(By.TAG_NAME, 'button')[1].send_keys(Keys.ENTER)
        again = self.shown_picture(other_than=redrawn)
        self.driver.switch_to.active_element.send_keys(Keys.CONTROL, 'z')
        self.assertEqual(self.shown_picture(other_than=again), redrawn)
        self.button('Losuj ponownie').click()
        self.shown_picture(other_than=redrawn)

    def test_page_arrows_reach_the_answers_page(self):
        self.shown_picture()
        pages = int(re.fullmatch(r'Strona 1 z (\d+)', self.by_id('numer-strony').text).group(1))
        for _ in range(pages - 1):
            self.by_id('nastepna').click()
        self.wait_for(lambda d: self.by_id('numer-strony').text ==
                      f'Strona {pages} z {pages} – odpowiedzi')
        self.assertFalse(self.by_id('nastepna').is_enabled())
        self.assertRegex(self.shown_picture(), rf'/{pages}\.png$')

    def test_two_parts(self):
        self.open_tab('Części arkusza')
        self.button('Dodaj bieżące opcje').click()
        self.wait_for(lambda d: len(self.by_id('lista-czesci').find_elements(By.TAG_NAME, 'li'))
                      == 1)
        self.open_tab('Ustawienia')
        self.control('Mnożenie').click()
        self.control('Dodawanie').click()
        self.open_tab('Części arkusza')
        self.button('Dodaj bieżące opcje').click()
        self.wait_for(lambda d: len(self.by_id('lista-czesci').find_elements(By.TAG_NAME, 'li'))
                      == 2)
        self.assertEqual(self.by_id('razem').text, 'Zadań w zestawie: 12 z najwyżej 18.')
        # The count of a sheet in parts names each part's.
        self.wait_for(lambda d: '·' in self.by_id('liczba').text)
        second = self.by_id('lista-czesci').find_elements(By.TAG_NAME, 'li')[1]
        self.button('W górę', second).click()
        self.wait_for(lambda d: not self.button('W górę', self.by_id('czesc-1')).is_enabled())

    def test_a_sheet_file_saved_opens_again(self):
        self.open_tab('Części arkusza')
        self.button('Dodaj bieżące opcje').click()
        instruction = self.wait_for(lambda d: self.control('Polecenie'))
        # The box starts with the instruction the part prints, as the window's does.
        self.wait_for(lambda d: instruction.get_attribute('value') == 'Oblicz.',
                      'the instruction box stays empty')
        instruction.send_keys(Keys.CONTROL, 'a')
        instruction.send_keys(' Policz w pamięci. ', Keys.TAB)
        problems = self.control('Liczba zadań w części')
        problems.send_keys(Keys.CONTROL, 'a')
        problems.send_keys('9', Keys.TAB)
        self.wait_for(lambda d: self.by_id('razem').text == 'Zadań w zestawie: 9 z najwyżej 18.')
        before = set(os.listdir(self.downloads.name))
        self.button('Zapisz arkusz…').click()
        saved = self.wait_for(lambda d: [n for n in set(os.listdir(self.downloads.name)) - before
                                         if n.endswith('.ini')], 'no sheet file was saved')
        self.setUp()
        # Large print offers 10 problems alone; the file's sheet, without it, has 15 again.
        self.open_tab('Więcej opcji')
        self.control('Duży druk').click()
        self.open_tab('Części arkusza')
        self.by_id('otworz-arkusz').send_keys(os.path.join(self.downloads.name, saved[0]))
        self.wait_for(lambda d: self.by_id('razem').text == 'Zadań w zestawie: 9 z najwyżej 18.')
        self.assertEqual(self.control('Polecenie').get_attribute('value'), ' Policz w pamięci. ')
        self.assertFalse(self.control('Duży druk').is_selected())
        problems = Select(self.control('Liczba zadań w zestawie')).first_selected_option
        self.assertEqual(problems.get_attribute('textContent'), '15')

    def test_class_pdf_has_the_pupils_names(self):
        names = ['Ada Nowak', 'Bartek Wiśniewski', 'Celina Wójcik']
        self.open_tab('Klasa')
        self.control('Dla arkusza uczniów z listy: jedno imię i nazwisko w wierszu.').send_keys(
            '\n'.join(names))
        self.wait_for(lambda d: self.by_id('liczba-uczniow').text == 'Nazwisk na liście: 3')
        shown = self.shown_picture()
        Select(self.control('Arkusz dla')).select_by_visible_text('uczniów z listy')
        self.shown_picture(other_than=shown)
        before = set(os.listdir(self.downloads.name))
        self.button('Generuj zadania').click()
        text = pdf_text(self.downloaded_pdf(before))
        for name in names:
            self.assertIn(name, text)

    def test_class_pdf_keeps_the_previews_redraws(self):
        shown = self.shown_picture()
        self.open_tab('Klasa')
        Select(self.control('Arkusz dla')).select_by_visible_text('grup')
        shown = self.shown_picture(other_than=shown)
        self.by_id('zadania').find_elements(By.TAG_NAME, 'button')[2].click()
        self.shown_picture(other_than=shown)
        address = self.by_id('adres-arkusza').get_attribute('value')
        code = re.fullmatch(re.escape(self.url) + r'kod/([^/]+)', address).group(1)
        before = set(os.listdir(self.downloads.name))
        self.button('Generuj zadania').click()
        downloaded = self.downloaded_pdf(before)
        # The first version is the one the preview shows, its exercise drawn anew included.
        made = os.path.join(self.downloads.name, 'z-kodu-klasy.pdf.made')
        subprocess.run([DUDEDUR, 'generate', '--code', code, '--output', made], check=True,
                       capture_output=True)
        self.assertEqual(without_times(pdf_text(downloaded, 1)),
                         without_times(pdf_text(made, 1)))

    def test_class_list_read_from_a_windows_1250_file(self):
        names = 'Żaneta Łukasik\r\nŚwiętosław Gęś\r\n'
        with tempfile.NamedTemporaryFile(suffix='.txt', dir=self.downloads.name) as listing:
            listing.write(names.encode('cp1250'))
            listing.flush()
            self.open_tab('Klasa')
            self.by_id('wczytaj-liste').send_keys(listing.name)
            self.wait_for(lambda d: self.by_id('liczba-uczniow').text == 'Nazwisk na liście: 2')
        self.assertEqual(self.by_id('lista-uczniow').get_attribute('value'),
                         names.replace('\r\n', '\n'))

    def test_pobierz_pdf_gives_the_sheet_shown(self):
        # With an exercise drawn anew, which the sheet's code holds.
        shown = self.shown_picture()
        self.by_id('zadania').find_elements(By.TAG_NAME, 'button')[0].click()
        self.shown_picture(other_than=shown)
        link = self.driver.find_element(By.LINK_TEXT, 'Pobierz PDF')
        address = self.by_id('adres-arkusza').get_attribute('value')
        code = re.fullmatch(re.escape(self.url) + r'kod/([^/]+)', address).group(1)
        self.assertEqual(link.get_attribute('href'), f'{self.url}kod/{code}.pdf')
        before = set(os.listdir(self.downloads.name))
        link.click()
        downloaded = self.downloaded_pdf(before)
        with open(downloaded, 'rb') as pdf:
            self.assertEqual(pdf.read(5), b'%PDF-')
        # The same pages as the command line makes of the code, the time they were made aside.
        made = os.path.join(self.downloads.name, 'z-kodu.pdf.made')
        subprocess.run([DUDEDUR, 'generate', '--code', code, '--output', made], check=True,
                       capture_output=True)
        self.assertEqual(without_times(pdf_text(downloaded)), without_times(pdf_text(made)))

    def test_refusals_are_shown_and_the_console_stays_clean(self):
        for operation in ('Dodawanie', 'Odejmowanie', 'Mnożenie', 'Dzielenie'):
            box = self.control(operation)
            if box.is_selected():
                box.click()
        self.wait_for(lambda d: not self.by_id('tekst-podgladu').get_attribute('hidden')
                      and self.by_id('tekst-podgladu').text, 'no reason for the sheet shown')
        # The count says what the window's says then.
        self.wait_for(lambda d: self.by_id('liczba').text ==
                      'Żadne zadanie nie pasuje do wybranych opcji', 'the count of no operation')
        self.open_tab('Klasa')
        self.by_id('kod-arkusza').send_keys('ABCD-EFGH', Keys.ENTER)
        self.wait_for(lambda d: 'ABCD-EFGH' in self.by_id('tekst-podgladu').text,
                      'no reason for a mistyped code')
        # A mistyped code opened by its address.
        self.driver.get(f'{self.url}kod/ABCD-EFGH')
        self.wait_for(lambda d: 'ABCD-EFGH' in self.by_id('tekst-podgladu').text,
                      'no reason for the address of a mistyped code')

    def test_nothing_runs_off_a_phone(self):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': PHONE_WIDTH, 'height': 740, 'deviceScaleFactor': 2, 'mobile': True})
        self.shown_picture()
        for tab in ('Ustawienia', 'Więcej opcji', 'Części arkusza', 'Klasa'):
            self.open_tab(tab)
            if tab == 'Części arkusza':
                self.button('Dodaj bieżące opcje').click()
                self.wait_for(lambda d: self.by_id('lista-czesci').find_elements(By.TAG_NAME, 'li'))
            width = self.driver.execute_script('return document.documentElement.scrollWidth')
            self.assertLessEqual(width, PHONE_WIDTH, f'on the page "{tab}"')

    def test_every_control_has_a_name_a_screen_reader_reads(self):
        self.shown_picture()
        self.open_tab('Części arkusza')
        self.button('Dodaj bieżące opcje').click()
        self.wait_for(lambda d: self.by_id('lista-czesci').find_elements(By.TAG_NAME, 'li'))
        unnamed = self.driver.execute_script('''
            const named = (c) => c.labels?.length > 0 || c.getAttribute('aria-label') ||
                c.getAttribute('aria-labelledby') || c.textContent.trim() !== '';
            return [...document.querySelectorAll('input, select, textarea, button')]
                .filter((c) => !named(c)).map((c) => c.outerHTML);''')
        self.assertEqual(unnamed, [])

    def test_the_keyboard_alone_reaches_the_options(self):
        tab = self.driver.find_element(By.XPATH, '//*[@role="tab"][normalize-space()="Ustawienia"]')
        tab.send_keys(Keys.ARROW_RIGHT)
        self.wait_for(lambda d: d.switch_to.active_element.text == 'Więcej opcji')
        self.assertFalse(self.by_id('strona-wiecej').get_attribute('hidden'))
        self.open_tab('Ustawienia')
        self.driver.execute_script('arguments[0].focus()', self.control('Odejmowanie'))
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        box = self.control('Mnożenie')
        self.assertEqual(self.driver.switch_to.active_element, box)
        # The focus is seen.
        self.assertEqual(box.value_of_css_property('outline-style'), 'solid')
        box.send_keys(Keys.SPACE)
        self.wait_for_count(other_than=self.count)
        self.assertTrue(box.is_selected())


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
