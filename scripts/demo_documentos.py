#!/usr/bin/env python3
"""Signs the demo's documents from outside (the suppliers' NF-e and the carriers' CT-e the
demo company receives, kept in its data files: the destined documents and the shipper
platform's CT-e) with their issuers' own demo
certificates, under the demo's own authority, and puts SEFAZ's protocol digest of each
signature in its processed envelope.

    python3 scripts/demo_documentos.py BUILD_DIR

BUILD_DIR holds platform/xml/sig/norva_assina_xml. The authority's certificate is written
to platform/embedded/standin/confianca/ac-demo.pem, the folder the demo trusts. The carriers'
CT-e the company receives are also written as files, CTe<key>.xml in
platform/embedded/standin/documentos, the files a user imports by "Importa XML". Every key
is made in a private temporary folder and destroyed with it: the stored documents need no
key, and a new run makes a new authority and signs them all again.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DADOS = os.path.join(ROOT, "platform/embedded/standin/data")
# The demo's tables that keep a document from outside, and the column that keeps it.
DOCUMENTOS = (("NORVA_FIS.MDE_XMLNFE.tsv", "ARQUIVO_XML"), ("NORVA_VEN.ITEM_MULTICTE.tsv", "CTE_XML"))
CONFIANCA = os.path.join(ROOT, "platform/embedded/standin/confianca/ac-demo.pem")
ARQUIVOS = os.path.join(ROOT, "platform/embedded/standin/documentos")
# Valid through every date the demo's documents carry.
INICIO, FIM = "20260101000000Z", "20360101000000Z"

CNF = """[ca]
default_ca=ac
[ac]
database=index.txt
new_certs_dir=.
serial=serial
default_md=sha256
policy=livre
copy_extensions=copy
unique_subject=no
[livre]
commonName=supplied
[v3_ac]
basicConstraints=critical,CA:true
keyUsage=critical,keyCertSign,cRLSign
subjectKeyIdentifier=hash
[v3_titular]
basicConstraints=CA:false
keyUsage=critical,digitalSignature,nonRepudiation
authorityKeyIdentifier=keyid
"""


def openssl(pasta, *args):
    subprocess.run(["openssl", *args], cwd=pasta, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def emite(pasta, base, subj, cnpj=None):
    req = ["req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", base + ".key", "-out", base + ".csr", "-subj", subj]
    if cnpj:
        # ICP-Brasil's field for the holder's CNPJ, as an A1 of the company carries it.
        req += ["-addext", "subjectAltName=otherName:2.16.76.1.3.3;UTF8:" + cnpj]
    openssl(pasta, *req)
    ca = ["ca", "-batch", "-notext", "-config", "ac.cnf", "-keyfile", "ac.key", "-in", base + ".csr", "-out", base + ".crt",
          "-startdate", INICIO, "-enddate", FIM, "-extensions", "v3_titular" if cnpj else "v3_ac"]
    ca += ["-cert", "ac.crt"] if cnpj else ["-selfsign"]
    openssl(pasta, *ca)


def assina_documento(pasta, assina, xml, feitos):
    xml = re.sub(r"<Signature[\s\S]*?</Signature>", "", xml)
    emit = re.search(r"<emit><CNPJ>(\d{14})</CNPJ>(?:<IE>[^<]*</IE>)?<xNome>([^<]*)</xNome>", xml)
    if not emit:
        return xml
    cnpj, nome = emit.groups()
    if cnpj not in feitos:
        emite(pasta, cnpj, "/CN=%s:%s" % (nome, cnpj), cnpj)
        feitos[cnpj] = True
    assinado = subprocess.run([assina, cnpj + ".key", cnpj + ".crt"], cwd=pasta, input=xml.encode(), check=True,
                              stdout=subprocess.PIPE).stdout.decode()
    # One line a row of the data file: only the base64 values are broken in lines.
    assinado = re.sub(r"^<\?xml[^>]*\?>\s*", "", assinado).replace("\r", "").replace("\n", "")
    digest = re.search(r"<DigestValue>([^<]*)</DigestValue>", assinado).group(1)
    # SEFAZ's protocol carries the digest of the signature it authorised.
    if "<digVal>" in assinado:
        assinado = re.sub(r"<digVal>[^<]*</digVal>", "<digVal>%s</digVal>" % digest, assinado)
    elif "<infProt>" in assinado:
        assinado = assinado.replace("</nProt>", "</nProt><digVal>%s</digVal>" % digest, 1)
    return assinado


def escreve_arquivos():
    """The destined CT-e of the demo as the carrier sends them: one file each, as stored."""
    os.makedirs(ARQUIVOS, exist_ok=True)
    linhas = open(os.path.join(DADOS, "NORVA_FIS.MDE_XMLNFE.tsv"), encoding="utf-8").read().split("\n")
    cabecalho = linhas[0].split("\t")
    chave, tipo, xml = (cabecalho.index(c) for c in ("CHAVE", "TIPO_CONSULTA", "ARQUIVO_XML"))
    for linha in linhas[1:]:
        campos = linha.split("\t")
        if len(campos) > xml and campos[tipo] == "CTE":
            with open(os.path.join(ARQUIVOS, "CTe%s.xml" % campos[chave]), "w", encoding="utf-8") as f:
                f.write(campos[xml])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    assina = os.path.join(os.path.abspath(sys.argv[1]), "platform/xml/sig/norva_assina_xml")
    pasta = tempfile.mkdtemp(prefix="norva-demo-ac-")
    os.chmod(pasta, 0o700)
    try:
        with open(os.path.join(pasta, "ac.cnf"), "w") as f:
            f.write(CNF)
        open(os.path.join(pasta, "index.txt"), "w").close()
        with open(os.path.join(pasta, "serial"), "w") as f:
            f.write("1000\n")
        emite(pasta, "ac", "/CN=AC DEMO NORVA DOCUMENTOS RECEBIDOS")
        feitos = {}
        for arquivo, coluna in DOCUMENTOS:
            caminho = os.path.join(DADOS, arquivo)
            linhas = open(caminho, encoding="utf-8").read().split("\n")
            n = linhas[0].split("\t").index(coluna)
            for i, linha in enumerate(linhas[1:], 1):
                campos = linha.split("\t")
                if len(campos) <= n or not campos[n]:
                    continue
                campos[n] = assina_documento(pasta, assina, campos[n], feitos)
                linhas[i] = "\t".join(campos)
            with open(caminho, "w", encoding="utf-8") as f:
                f.write("\n".join(linhas))
        shutil.copyfile(os.path.join(pasta, "ac.crt"), CONFIANCA)
    finally:
        shutil.rmtree(pasta)
    escreve_arquivos()


if __name__ == "__main__":
    main()
