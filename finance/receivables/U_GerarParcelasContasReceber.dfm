inherited F_GerarParcelasContasReceber: TF_GerarParcelasContasReceber
  Caption = 'Gerar Parcelas Contas Receber'
  Width = 420
  Height = 260
  object B_OK: TButton
    Left = 300
    Top = 190
    Width = 100
    Height = 25
    Caption = '&OK'
    Hint = 'Grava e fecha a tela'
  end
  object lbParcelas: TLabel
    Left = 8
    Top = 40
    Width = 80
    Height = 15
    Caption = 'Parcelas'
  end
  object Edit1: TEdit
    Left = 8
    Top = 56
    Width = 80
    Height = 21
    Text = '1'
  end
  object AdrockRadioGroup1: TRadioGroup
    Left = 100
    Top = 40
    Width = 300
    Height = 40
    Caption = 'Prazo'
    Columns = 2
    Items.Strings = (
      'Fixo'
      'Proje'#231#227'o Dias')
  end
  object Edit2: TEdit
    Left = 100
    Top = 86
    Width = 60
    Height = 21
    Text = '30'
  end
  object Label3: TLabel
    Left = 170
    Top = 88
    Width = 100
    Height = 15
  end
  object Label4: TLabel
    Left = 8
    Top = 120
    Width = 120
    Height = 15
    Caption = 'Valor Parcela'
  end
  object Label7: TLabel
    Left = 140
    Top = 120
    Width = 120
    Height = 15
  end
  object Label6: TLabel
    Left = 8
    Top = 140
    Width = 120
    Height = 15
    Caption = 'Valor Contrato'
  end
  object DBText1: TLabel
    Left = 140
    Top = 140
    Width = 120
    Height = 15
  end
  object Label5: TLabel
    Left = 8
    Top = 160
    Width = 120
    Height = 15
    Caption = 'Valor Total Parcela'
  end
  object Label8: TLabel
    Left = 140
    Top = 160
    Width = 120
    Height = 15
  end
end
