inherited F_Rel_Nota_Avulsa_Certificado_Inspecao: TF_Rel_Nota_Avulsa_Certificado_Inspecao
  Caption = 'Par'#226'metros de Impress'#227'o do Certificado / Guia'
  ClientWidth = 538
  ClientHeight = 391
  object rgTipoDocumento: TcxRadioGroup
    Left = 8
    Top = 44
    Width = 522
    Height = 56
    Caption = 'Tipo Documento'
    TabStop = False
    Properties.Columns = 2
    Properties.Items = <
      item
        Caption = 'Guia Tr'#226'nsito'
        Value = '0'
      end
      item
        Caption = 'Certificado Sanit'#225'rio'
        Value = '1'
      end>
  end
  object Label1: TLabel
    Left = 8
    Top = 106
    Width = 60
    Height = 15
    Caption = 'S'#233'rie'
  end
  object edSerie: TEdit
    Left = 8
    Top = 122
    Width = 60
    Height = 23
    TabOrder = 0
    Text = '1'
  end
  object Label2: TLabel
    Left = 76
    Top = 106
    Width = 60
    Height = 15
    Caption = 'Graus'
  end
  object edGrau1: TEdit
    Left = 76
    Top = 122
    Width = 50
    Height = 23
    TabOrder = 1
    Text = '0'
  end
  object edGrau2: TEdit
    Left = 128
    Top = 122
    Width = 76
    Height = 23
    TabOrder = 2
    Text = 'GRAUS'
  end
  object Label3: TLabel
    Left = 212
    Top = 106
    Width = 50
    Height = 15
    Caption = 'Vias'
  end
  object edVias: TNumEdit
    Left = 212
    Top = 122
    Width = 50
    Height = 23
    TabOrder = 3
    Decimals = 0
    Alignment = taRightJustify
  end
  object Label4: TLabel
    Left = 270
    Top = 106
    Width = 80
    Height = 15
    Caption = 'Hora Lacre'
  end
  object AdrockDateTimeEdit3: TcxTimeEdit
    Properties.TimeFormat = tfHourMin
    Left = 270
    Top = 122
    Width = 90
    Height = 23
    TabOrder = 4
  end
  object Label5: TLabel
    Left = 368
    Top = 106
    Width = 100
    Height = 15
    Caption = 'N'#250'mero Lacre'
  end
  object edNumeroLacre: TEdit
    Left = 368
    Top = 122
    Width = 162
    Height = 23
    TabOrder = 5
  end
  object Label6: TLabel
    Left = 8
    Top = 152
    Width = 200
    Height = 15
    Caption = 'Estabelecimento de Origem'
  end
  object edtEstabelecimentoOrigem: TEdit
    Left = 8
    Top = 168
    Width = 250
    Height = 23
    TabOrder = 6
    CharCase = ecUpperCase
  end
  object Label7: TLabel
    Left = 266
    Top = 152
    Width = 120
    Height = 15
    Caption = 'Meio Transporte'
  end
  object edMeioTransporte: TEdit
    Left = 266
    Top = 168
    Width = 180
    Height = 23
    TabOrder = 7
    CharCase = ecUpperCase
  end
  object Label8: TLabel
    Left = 454
    Top = 152
    Width = 60
    Height = 15
    Caption = 'Placa'
  end
  object edPlaca: TEdit
    Left = 454
    Top = 168
    Width = 76
    Height = 23
    TabOrder = 8
    CharCase = ecUpperCase
  end
  object Label9: TLabel
    Left = 8
    Top = 198
    Width = 100
    Height = 15
    Caption = 'Observa'#231#245'es'
  end
  object Memo1: TMemo
    Left = 8
    Top = 214
    Width = 522
    Height = 128
    Font.Name = 'Courier New'
    TabOrder = 9
  end
  object LblSIF: TLabel
    Left = 8
    Top = 348
    Width = 40
    Height = 15
    Caption = 'SIF'
  end
  object EdtSif: TEdit
    Left = 8
    Top = 364
    Width = 100
    Height = 23
    TabOrder = 10
  end
end
