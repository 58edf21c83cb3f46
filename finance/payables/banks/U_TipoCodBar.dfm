inherited F_TipoCodBar: TF_TipoCodBar
  Caption = 'Tipo de CodBar'
  Width = 640
  Height = 420
  object lbCodigo: TLabel
    Left = 8
    Top = 48
    Width = 70
    Height = 15
    Caption = 'C'#243'digo'
  end
  object edtCodigo: TDBEdit
    Left = 84
    Top = 44
    Width = 70
    Height = 21
    DataSource = DS_Tipos
    DataField = 'ID_TIPO_CODBAR'
    ReadOnly = True
  end
  object lbDescricao: TLabel
    Left = 164
    Top = 48
    Width = 70
    Height = 15
    Caption = 'Descri'#231#227'o'
  end
  object edtDescricao: TDBEdit
    Left = 240
    Top = 44
    Width = 280
    Height = 21
    DataSource = DS_Tipos
    DataField = 'DESCRICAO'
  end
  object Chk_Padrao: TDBCheckBox
    Left = 530
    Top = 46
    Width = 90
    Height = 19
    Caption = 'Padr'#227'o'
    DataSource = DS_Tipos
    DataField = 'CODIGO_BARRA_PADRAO'
  end
  object gridLinhas: TcxGrid
    Left = 8
    Top = 76
    Width = 620
    Height = 260
    object viewLinhas: TcxGridDBBandedTableView
      DataController.DataSource = DS_ConfigBoleto
      OptionsData.Editing = False
      object viewLinhasDESCRICAO_TIPO: TcxGridDBBandedColumn
        Caption = 'Tipo'
        DataBinding.FieldName = 'DESCRICAO_TIPO'
        Visible = False
      end
      object viewLinhasORDEM: TcxGridDBBandedColumn
        Caption = 'Ordem'
        DataBinding.FieldName = 'ORDEM'
        Width = 60
      end
      object viewLinhasNOME_CAMPO: TcxGridDBBandedColumn
        Caption = 'Campo'
        DataBinding.FieldName = 'NOME_CAMPO'
        Width = 160
      end
      object viewLinhasDESCRICAO: TcxGridDBBandedColumn
        Caption = 'Descri'#231#227'o Campo'
        DataBinding.FieldName = 'DESCRICAO'
        Width = 220
      end
      object viewLinhasPOSICAO: TcxGridDBBandedColumn
        Caption = 'Posi'#231#227'o'
        DataBinding.FieldName = 'POSICAO'
        Width = 70
      end
      object viewLinhasTAMANHO: TcxGridDBBandedColumn
        Caption = 'Tamanho'
        DataBinding.FieldName = 'TAMANHO'
        Width = 70
      end
    end
    object gridLinhasLevel1: TcxGridLevel
      GridView = viewLinhas
    end
  end
  object btnAdiciona: TButton
    Left = 8
    Top = 344
    Width = 90
    Height = 25
    Caption = 'Adiciona'
  end
  object btnModifica: TButton
    Left = 104
    Top = 344
    Width = 90
    Height = 25
    Caption = 'Modifica'
  end
  object btnExclui: TButton
    Left = 200
    Top = 344
    Width = 90
    Height = 25
    Caption = 'Exclui'
  end
end
