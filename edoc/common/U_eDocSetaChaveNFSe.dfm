inherited F_eDocSetaChaveNFSe: TF_eDocSetaChaveNFSe
  Caption = 'Informe Chave NFSe'
  Width = 460
  Height = 230
  object lblChave: TLabel
    Left = 8
    Top = 44
    Width = 250
    Height = 13
    Caption = 'Informe Chave Consultada na Prefeitura'
  end
  object edChave: TEdit
    Left = 8
    Top = 60
    Width = 200
    Height = 21
  end
  object lblNFSe: TLabel
    Left = 220
    Top = 44
    Width = 40
    Height = 13
    Caption = 'NFSe'
  end
  object edNFSe: TEdit
    Left = 220
    Top = 60
    Width = 120
    Height = 21
  end
  object lblExplicacao: TLabel
    Left = 8
    Top = 92
    Width = 430
    Height = 90
    WordWrap = True
    Caption = #201' necess'#225'rio informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a prefeitura n'#227'o retornou essa chave da nota que '#233' composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW'
  end
end
